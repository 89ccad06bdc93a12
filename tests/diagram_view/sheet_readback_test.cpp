// The nets a drawn diagram shows, read back from its lines, joins, dots, lead ends and junction
// numbers, are the circuit's nets: on the fixture circuits and on seeded generated circuits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

#include "circuit_fixture.h"
#include "diagram/templates/draw_primitives.h"
#include "diagram/window/sheet_painter.h"
#include "generated_circuits.h"
#include "model/names/terminal_name.h"
#include "sheet_readback.h"

namespace {

// A lamp symbol centred at (cx, cy): its lead ends reach from cx − 17 and to cx + 16.
DiagramOp lamp(const std::string& terminal, int cx, int cy) {
    DiagramOp op;
    op.kind = DiagramOpKind::Symbol;
    op.terminal = terminal, op.x1 = cx, op.y1 = cy;
    return op;
}

DiagramOp line(int x1, int y1, int x2, int y2) {
    DiagramOps ops;
    draw_diagram_line(ops, x1, y1, x2, y2);
    return ops[0];
}

DiagramOps with_dot(DiagramOps ops, int x, int y) {
    set_diagram_pen_width(ops, 5);
    draw_diagram_dot(ops, x, y);
    set_diagram_pen_width(ops, 0);
    return ops;
}

std::string describe(const NetSet& nets) {
    std::string out;
    for (const auto& net : nets) {
        out += "{";
        for (const std::string& t : net) out += " " + t;
        out += " } ";
    }
    return out;
}

// What the nets read back from a drawn plan lack or add; empty when they are the circuit's.
std::string misread_nets(const DiagramOps& ops, const DiagramPlan& plan) {
    const SheetReadBack read = read_back_nets(ops, plan.three_terminal_cases);
    std::string out;
    for (const std::string& p : read.problems) out += p + "\n";
    const NetSet circuit = nets_of(plan.nets);
    if (read.nets != circuit)
        out += "circuit nets the drawing lacks:\n" + nets_missing(circuit, read.nets) +
               "drawn nets the circuit lacks:\n" + nets_missing(read.nets, circuit);
    return out;
}

DiagramOps sheet_ops(const DiagramPlan& plan, int power_direction) {
    return diagram_sheet_ops(plan, DiagramPaintChoices{Surface::ExperimentArea, power_direction});
}

// The real components drawn in a box narrower than their 34-pixel symbol, whose leads would
// then reach past the rails: "L3 in 24 px", one a line; empty when every part has its room.
std::string squeezed_parts(const DiagramOps& ops, const std::vector<VirtualComponent>& table) {
    std::string out;
    for (const DiagramOp& op : ops) {
        if (op.kind != DiagramOpKind::Member || op.width >= 34) continue;
        const std::string element = strip_terminal_mark(op.terminal);
        if (std::none_of(table.begin(), table.end(), [&](const VirtualComponent& r) { return r.name == element; }))
            out += element + " in " + std::to_string(static_cast<int>(op.width)) + " px\n";
    }
    return out;
}

}  // namespace

// The reader itself, on small drawings whose nets a person sees at a glance.
TEST(SheetReadBack, ReadsJoinsAsAPersonSeesThem) {
    // Lamps a (cx 100), b (cx 200) on row 50; c standing apart on row 120 (cx 150).
    const DiagramOps lamps = {lamp("电灯1∧", 100, 50), lamp("电灯2∧", 200, 50), lamp("电灯3∧", 150, 120)};
    const auto drawing = [&](std::initializer_list<DiagramOp> more) {
        DiagramOps ops = lamps;
        ops.insert(ops.end(), more);
        return ops;
    };
    struct Case {
        const char* what;
        DiagramOps ops;
        NetSet nets;
    };
    // Lamp 1's right lead end covers columns 115 and 116, lamp 2's left one 183 to 185; lamp 3's
    // left lead end starts at (133, 120).
    const std::set<std::string> ab = {"电灯1∨", "电灯2∧"}, abc = {"电灯1∨", "电灯2∧", "电灯3∧"};
    const Case cases[] = {
        {"a wire into the lead end", drawing({line(116, 50, 184, 50)}), {ab}},
        {"a wire whose last pixel is next to the lead end", drawing({line(116, 50, 183, 50)}), {ab}},
        {"a wire whose left-out end pixel leaves a gap", drawing({line(116, 50, 182, 50)}), {}},
        {"a wire drawn from the far end", drawing({line(183, 50, 116, 50)}), {ab}},
        {"a wire from the far end one pixel short", drawing({line(183, 50, 117, 50)}), {}},
        {"a T-join ending next to the wire", drawing({line(116, 50, 183, 50), line(133, 120, 133, 50)}), {abc}},
        {"a T-join ending on the wire", drawing({line(116, 50, 183, 50), line(133, 120, 133, 49)}), {abc}},
        {"a T-join two pixels short", drawing({line(116, 50, 183, 50), line(133, 120, 133, 52)}), {ab}},
        {"a crossing", drawing({line(116, 50, 183, 50), line(133, 120, 133, 30)}), {ab}},
        {"a crossing under a dot", with_dot(drawing({line(116, 50, 183, 50), line(133, 120, 133, 30)}), 133, 50), {abc}},
        {"a gap a dot covers", with_dot(drawing({line(116, 50, 180, 50), line(182, 50, 184, 50)}), 182, 50), {ab}},
        {"a gap beside a dot", with_dot(drawing({line(116, 50, 179, 50), line(182, 50, 184, 50)}), 182, 50), {}},
    };
    for (const Case& c : cases) {
        const SheetReadBack read = read_back_nets(c.ops, {});
        EXPECT_TRUE(read.problems.empty()) << c.what;
        EXPECT_EQ(describe(read.nets), describe(c.nets)) << c.what;
    }
}

TEST(SheetReadBack, JunctionNumbersJoinWhatTheyName) {
    DiagramOps ops = {lamp("电灯1∧", 100, 50), lamp("电灯2∧", 100, 150)};
    // A grey stub from lamp 1's left wire, numbered 1; a black ring at lamp 2's left end, numbered 1.
    draw_diagram_line(ops, 60, 50, 83, 50);
    set_diagram_pen_colour(ops, 0xC0C0C0);
    draw_diagram_vertical_line(ops, 70, 50, 40);
    draw_diagram_ellipse(ops, 68, 37, 73, 42);
    draw_diagram_text(ops, 68, 25, "1");
    set_diagram_pen_colour(ops, 0);
    draw_diagram_text(ops, 78, 138, "1");
    draw_diagram_ellipse(ops, 80, 148, 85, 153);
    const SheetReadBack read = read_back_nets(ops, {});
    EXPECT_EQ(describe(read.nets), describe({{"电灯1∧", "电灯2∧"}}));
    draw_diagram_line(ops, 0, 0, 5, 5);
    EXPECT_EQ(read_back_nets(ops, {}).problems.size(), 1u);
}

TEST(SheetReadBack, FixtureCircuitsDrawTheirNets) {
    int drawn = 0;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(EL_TEST_DIR) + "/circuits"))
        names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        for (int direction : {0, 1}) {
            load_experiment_circuit(name);
            const DiagramPlan plan = plan_simplified_diagram(view_of(Surface::ExperimentArea), direction);
            if (plan.refusal != DiagramRefusal::None) continue;
            ++drawn;
            const DiagramOps ops = sheet_ops(plan, direction);
            const std::string misread = misread_nets(ops, plan);
            EXPECT_TRUE(misread.empty()) << name << " direction " << direction << "\n" << misread;
            EXPECT_EQ(squeezed_parts(ops, plan.table), "") << name << " direction " << direction;
        }
    EXPECT_GT(drawn, 60);
}

TEST(SheetReadBack, GeneratedCircuitsDrawTheirNets) {
    const std::uint32_t seed = diagram_seed(20260611);
    std::cout << "generated circuits: seed " << seed << " (EL_DIAGRAM_SEED sets it, EL_DIAGRAM_CIRCUITS the count)\n";
    std::mt19937 random(seed);
    struct Counts {
        int drawn = 0, refused = 0, squeezed = 0;
    };
    std::map<int, Counts> by_size;
    const std::vector<Annotation> no_annotations;
    const std::vector<Arrow> no_arrows;
    const char* count_text = std::getenv("EL_DIAGRAM_CIRCUITS");
    const int count = count_text && std::atoi(count_text) > 0 ? std::atoi(count_text) : 300;
    for (int k = 0; k < count; ++k) {
        const int parts = std::uniform_int_distribution<int>(3, 25)(random);
        const GeneratedCircuit c = generate_circuit(random, parts);
        const DrawingView view{Surface::ExperimentArea, c.components, c.wires, no_annotations, no_arrows, nullptr};
        const int direction = k % 2;
        const DiagramPlan plan = plan_simplified_diagram(view, direction);
        Counts& counts = by_size[parts];
        if (plan.refusal != DiagramRefusal::None) {
            ++counts.refused;
            continue;
        }
        ++counts.drawn;
        const DiagramOps ops = sheet_ops(plan, direction);
        const std::string misread = misread_nets(ops, plan);
        const std::string which = "circuit " + std::to_string(k) + " of seed " + std::to_string(seed) + " (" +
                                  std::to_string(parts) + " parts)";
        const std::string squeezed = squeezed_parts(ops, plan.table);
        if (!squeezed.empty()) ++counts.squeezed;
        EXPECT_EQ(squeezed, "") << which;
        EXPECT_TRUE(misread.empty()) << which << "\n" << misread;
    }
    Counts total;
    std::cout << "parts  drawn  refused  (drawn with a squeezed symbol)\n";
    for (const auto& [parts, counts] : by_size) {
        std::printf("%5d  %5d  %7d  %5d\n", parts, counts.drawn, counts.refused, counts.squeezed);
        total.drawn += counts.drawn, total.refused += counts.refused, total.squeezed += counts.squeezed;
    }
    std::printf("total  %5d  %7d  %5d\n", total.drawn, total.refused, total.squeezed);
    EXPECT_GT(total.drawn, count / 2);
}
