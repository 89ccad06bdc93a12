// The diagram draws the circuit the solver solves: the nets the diagram builds from an
// experiment's wires are the terminals the solver's wires join, marked as the diagram marks them
// and without terminal posts. Checked on every circuit of circuits/, on random wiring whose ends
// name every mark of every kind, and on the verdicts both give for crafted ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <unordered_map>

#include "diagram/builder/simplified_diagram.h"
#include "diagram/builder/source_nets.h"
#include "diagram/graph/net_routines.h"
#include "model/kinds.h"
#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"
#include "solver/circuit_analysis.h"
#include "solver/circuit_model.h"
#include "tests/common/part_builder.h"
#include "tests/diagram_view/circuit_fixture.h"
#include "tests/diagram_view/sheet_readback.h"

namespace {

// Every net, of one terminal too.
NetSet all_nets_of(const NodeList& nets) {
    NetSet out;
    for (const Node& n : nets) out.emplace(n.terminals.begin(), n.terminals.end());
    return out;
}

DrawingView area_view(const std::vector<Component>& parts, const std::vector<Wire>& wires) {
    static const std::vector<Annotation> notes;
    static const std::vector<Arrow> arrows;
    return DrawingView{Surface::ExperimentArea, parts, wires, notes, arrows, nullptr};
}

NetSet nets_the_diagram_builds(const std::vector<Component>& parts, const std::vector<Wire>& wires) {
    return all_nets_of(build_source_nets(area_view(parts, wires)));
}

DiagramPlan plan_of_area(const std::vector<Component>& parts, const std::vector<Wire>& wires) {
    return plan_simplified_diagram(area_view(parts, wires), 0);
}

// The terminals the solver's wires join, grouped as the solver joins them, in the diagram's terms.
NetSet nets_the_solver_joins(const std::vector<Component>& parts, const std::vector<Wire>& wires) {
    WiredTerminals wired = wire_terminals(parts, wires);
    std::unordered_map<std::string, int> id_of;
    std::vector<std::string> name_of(static_cast<size_t>(wired.joined.size()));
    for (size_t i = 0; i < parts.size(); ++i) {
        const KindRow* row = row_for_state(wired.kinds[i], parts[i].state);
        if (!row) continue;
        for (size_t k = 0; k + row->inner.size() < row->terminals.size(); ++k) {
            const int id = wired.ids[i][k];
            name_of[static_cast<size_t>(id)] = format_terminal_name(parts[i].id_name, row->terminals[k]);
            id_of.emplace(name_of[static_cast<size_t>(id)], id);
        }
    }
    std::map<int, Node> joined_by_root;
    for (const Wire& w : wires) {
        const auto a = id_of.find(w.from_terminal);
        const auto b = id_of.find(w.to_terminal);
        if (a == id_of.end() || b == id_of.end()) continue;
        for (int id : {a->second, b->second})
            joined_by_root[wired.joined.find(id)].terminals.push_back(name_of[static_cast<size_t>(id)]);
    }
    NodeList links;
    for (auto& [root, node] : joined_by_root) {
        mark_double_throw_terminals(node);
        links.push_back(std::move(node));
    }
    merge_links_into_nodes(links);
    NetSet out;
    for (const Node& n : links) {
        std::set<std::string> net;
        for (const std::string& t : n.terminals)
            if (element_of_terminal(t).find("接线柱") == std::string::npos) net.insert(t);
        if (!net.empty()) out.insert(net);
    }
    return out;
}

}  // namespace

TEST(SolverNetsAgreement, EveryCircuitOfTheFolder) {
    int circuits = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(EL_TEST_DIR) + "/circuits")) {
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        load_experiment_circuit(name);
        const ModelState& m = model();
        EXPECT_EQ(nets_the_diagram_builds(m.components, m.wires), nets_the_solver_joins(m.components, m.wires));
        ++circuits;
    }
    EXPECT_GT(circuits, 50);
}

TEST(SolverNetsAgreement, RandomWiringWithEndsOfEveryMark) {
    // One part of every kind the area holds, and wire ends naming any of them, or a part that is
    // not there, with any mark or none.
    std::vector<Component> parts;
    for (const KindInfo& k : all_kinds())
        if (k.made_on & kOnArea) parts.push_back(make_part(k.kind).id(new_identifier(k, static_cast<int>(parts.size()) + 1)));
    const char* const marks[] = {"∧", "∨", "左∧", "左∨", "右∧", "右∨"};
    std::mt19937 random(8147);
    const auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    const auto end = [&]() -> std::string {
        if (pick(12) == 0) return "";
        const std::string id = pick(10) == 0 ? std::string("电灯99") : parts[pick(parts.size())].id_name;
        return id + marks[pick(std::size(marks))];
    };
    for (int round = 0; round < 400; ++round) {
        std::vector<Wire> wires(pick(12) + 1);
        for (Wire& w : wires) {
            w.from_terminal = end();
            w.to_terminal = end();
        }
        ASSERT_EQ(nets_the_diagram_builds(parts, wires), nets_the_solver_joins(parts, wires)) << "round " << round;
    }
}

// A post's "∨", which a post lacks: the solver leaves the loop open, and the diagram keeps the
// lamp as a branch hanging from the minus pole.
TEST(SolverNetsAgreement, APostsMissingEndClosesNoLoopInEither) {
    std::vector<Component> parts = {make_part("电源").id("电源1").state(4), make_part("电灯").id("电灯1").resistance(10.0),
                                     make_part("接线柱").id("接线柱1")};
    parts[0].emf_or_zero_angle = 6.0;
    const std::vector<Wire> wires = {Wire{1, {}, 0, "电源1∧", "接线柱1∨"}, Wire{2, {}, 0, "接线柱1∨", "电灯1∧"},
                                     Wire{3, {}, 0, "电灯1∨", "电源1∨"}};
    EXPECT_EQ(analyse_components(parts, wires).status, "提示：电源没有接成闭合回路，电路中没有电流。");
    const DiagramPlan plan = plan_of_area(parts, wires);
    ASSERT_EQ(plan.floating.size(), 1u);
    EXPECT_EQ(plan.floating[0].terminal, "电灯1∨");
}

// The area's double-throw switch lacks "右∧": the solver shorts nothing, and the diagram keeps
// the supply's poles apart.
TEST(SolverNetsAgreement, AnAreaSwitchsMissingEndShortsTheSupplyInNeither) {
    std::vector<Component> parts = {make_part("电源").id("电源1").state(4), make_part("双掷").id("双掷开关1")};
    parts[0].emf_or_zero_angle = 6.0;
    const std::vector<Wire> wires = {Wire{1, {}, 0, "电源1∧", "双掷开关1左∨"}, Wire{2, {}, 0, "双掷开关1右∧", "电源1∨"}};
    EXPECT_EQ(analyse_components(parts, wires).short_circuit, 0);
    for (const Node& n : plan_of_area(parts, wires).reduced)
        EXPECT_FALSE(contains_text(n.terminals, "拟电源1∧") && contains_text(n.terminals, "拟电源1∨"));
}
