// How large a diagram is drawn: the parts joined to the supply are counted before any rule runs,
// an element that alone outgrows the canvas stops the rules, and the laid-out canvas is held to
// its sides and its pixels; each refusal leaves an empty sheet, so no picture is ever made.
#include <gtest/gtest.h>

#include <cmath>

#include "diagram/builder/diagram_bounds.h"
#include "diagram/builder/simplified_diagram.h"

namespace {

struct Circuit {
    std::vector<Component> parts;
    std::vector<Wire> wires;
    std::vector<Annotation> notes;
    std::vector<Arrow> arrows;

    std::string add(const std::string& kind, int number) {
        Component c;
        c.kind = kind;
        c.id_name = c.display_name = kind + std::to_string(number);
        parts.push_back(c);
        return c.id_name;
    }
    void wire(const std::string& from, const std::string& to) { wires.push_back(Wire{0, {}, 0, from, to}); }
    DiagramPlan plan() const { return plan_simplified_diagram(DrawingView{Surface::ExperimentArea, parts, wires, notes, arrows, nullptr}, 0); }
};

// The supply and `parts` − 1 lamps in one series loop.
Circuit chain(int parts) {
    Circuit c;
    std::string end = c.add("电源", 1) + "∧";
    for (int k = 1; k < parts; ++k) {
        const std::string lamp = c.add("电灯", k);
        c.wire(end, lamp + "∧");
        end = lamp + "∨";
    }
    c.wire(end, "电源1∨");
    return c;
}

// Lamps down from a rail of resistors: each rung nests the rest inside it, so the diagram grows
// in both directions, one unit down and one and a half across per rung once the nest is deep.
Circuit ladder(int lamps) {
    Circuit c;
    c.add("电源", 1);
    std::string rail = "电源1∧";
    for (int k = 1; k <= lamps; ++k) {
        const std::string r = c.add("电阻", k), lamp = c.add("电灯", k);
        c.wire(rail, r + "∧");
        c.wire(r + "∨", lamp + "∧");
        c.wire(lamp + "∨", "电源1∨");
        rail = r + "∨";
    }
    return c;
}

// A series loop of `lamps` lamps with one more lamp hanging from every joint between them: the
// hanging lamps are listed below the diagram, 71 pixels a row.
Circuit chain_with_hangers(int lamps) {
    Circuit c = chain(lamps + 1);
    for (int k = 1; k < lamps; ++k) c.wire("电灯" + std::to_string(k) + "∨", c.add("电灯", lamps + k) + "∧");
    return c;
}

TEST(DiagramBounds, LargeCircuitsAreRefusedBeforeAnyPictureIsMade) {
    struct Case {
        const char* name;
        Circuit circuit;
        DiagramRefusal refusal;
        int width, height;  // the canvas when drawn
    };
    const Case cases[] = {
        // 340 lamps in a row: 340 × 96 + 60 = 32700 pixels, the widest canvas that is drawn.
        {"chain of 341 parts", chain(341), DiagramRefusal::None, 32700, 200},
        {"chain of 342 parts", chain(342), DiagramRefusal::TooLarge, 0, 0},
        {"chain of the most parts counted", chain(kMaxDiagramMembers), DiagramRefusal::TooLarge, 0, 0},
        {"chain of one part more", chain(kMaxDiagramMembers + 1), DiagramRefusal::TooLarge, 0, 0},
        // 45 rungs: 6212 × 2656, about 16.5 million pixels; 46 rungs pass 16.7 million.
        {"ladder of 45 lamps", ladder(45), DiagramRefusal::None, 6212, 2656},
        {"ladder of 46 lamps", ladder(46), DiagramRefusal::TooLarge, 0, 0},
        // No element is large, but the list below: 3900 × 2961, and 5820 × 4437 for 60 lamps.
        {"39 hanging lamps", chain_with_hangers(40), DiagramRefusal::None, 3900, 2961},
        {"59 hanging lamps", chain_with_hangers(60), DiagramRefusal::TooLarge, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DiagramPlan plan = c.circuit.plan();
        EXPECT_EQ(plan.refusal, c.refusal);
        EXPECT_EQ(plan.sheet.canvas_width, c.width);
        EXPECT_EQ(plan.sheet.canvas_height, c.height);
        if (c.refusal != DiagramRefusal::None) EXPECT_TRUE(plan.sheet.steps.empty());
    }
}

TEST(DiagramBounds, TooManyPartsAreCountedBeforeTheRulesAndTooLargeAnElementStopsThem) {
    // Counted: nothing is reduced at all.
    EXPECT_TRUE(chain(kMaxDiagramMembers + 1).plan().table.empty());
    // A ladder of 400 lamps has 801 parts; its elements outgrow the canvas after some forty rungs
    // are folded, and the rules stop there instead of folding all 400.
    const DiagramPlan plan = ladder(400).plan();
    EXPECT_EQ(plan.refusal, DiagramRefusal::TooLarge);
    EXPECT_GT(plan.table.size(), 50u);
    EXPECT_LT(plan.table.size(), 200u);
}

TEST(DiagramBounds, CanvasSidesAndPixels) {
    struct Case {
        int width, height;
        bool within;
    };
    const Case cases[] = {{kMaxDiagramSide, 512, true},      {kMaxDiagramSide + 1, 200, false},
                          {348, kMaxDiagramSide + 1, false}, {4096, 4096, true},
                          {4097, 4096, false},               {348, 200, true}};
    for (const Case& c : cases) EXPECT_EQ(canvas_within_bounds(c.width, c.height), c.within) << c.width << "×" << c.height;
    VirtualComponent huge;
    huge.width = 1e300;
    huge.height = 1;
    EXPECT_FALSE(element_within_bounds(huge, 96, 56));
    huge.width = std::nan("");
    EXPECT_FALSE(element_within_bounds(huge, 96, 56));
}

}  // namespace
