// A member drawn at a fractional place keeps the fraction: its far edge, its centre and its third
// lead fall on the pixels of the rails and rows its parent draws to them, however deep it sits.
#include <gtest/gtest.h>

#include "diagram/templates/draw_primitives.h"
#include "template_scene.h"

namespace {

bool has_line(const DiagramOps& ops, int x1, int y1, int x2, int y2) {
    for (const DiagramOp& op : ops)
        if (op.kind == DiagramOpKind::Line && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2) return true;
    return false;
}

}  // namespace

TEST(MemberBoxEdges, AWireEndingOnAMembersFarEdgeReachesTheRailThere) {
    // A parallel of [a series of a part and an "ε", a part], 3.5 units wide in 336 pixels: the
    // series is 288 pixels at x 24, so the "ε" starts at x 24 + 288/3.5 = 106.29 and its exit
    // wire runs to its far edge, 312, where the parallel's right rail stands.
    Scene s;
    const std::string x = s.part(1, 1), m2 = s.part(1, 1), a = s.part(1, 1), b = s.part(1, 1);
    const std::string eps = s.element("ε", {x + "○", m2 + "∧"}, {"左"}, 2.5, 2);
    const std::string series = s.element("-", {a + "∧", eps + "∧"}, {}, 3.5, 2);
    const std::string parallel = s.element("|", {series + "∧", b + "∧"}, {}, 3.5, 3);
    const DiagramOps ops = s.draw(parallel + "∧", 0, 0, 336, 168);
    EXPECT_TRUE(has_line(ops, 312, 56, 312, 140)) << "the parallel's right rail";
    EXPECT_TRUE(has_line(ops, 291, 56, 312, 56)) << "the exit wire of the ε ends on the rail";
}

TEST(MemberBoxEdges, AThirdLeadMeetsTheWireDroppedToIt) {
    // A "☆" of a double-throw switch between two parts, second in a series at x 96 × 1.25: the
    // template drops a wire to the switch's third lead, which the switch draws at its own centre.
    Scene s;
    const std::string p = s.part(1, 1), q = s.part(1, 1), first = s.part(1, 1);
    const std::string star = s.element("☆", {"双掷开关1○", p + "∧", q + "∧"}, {"左"}, 3.5, 2);
    const std::string series = s.element("-", {first + "∧", star + "∧"}, {}, 4.5, 2);
    const std::vector<ThreeTerminalCase> cases = {{"双掷开关1", 0}};
    DiagramDrawInputs in;
    in.element_table = &s.table;
    in.three_terminal_cases = &cases;
    DiagramOps ops;
    draw_diagram_element(ops, in, series + "∧", 0, 0, 4.5 * 96 * 1.0137, 112);
    int cx = -1;
    for (const DiagramOp& op : ops)
        if (op.kind == DiagramOpKind::Symbol) cx = op.x1;
    ASSERT_GE(cx, 0);
    int at_lead = 0;
    for (const DiagramOp& op : ops) at_lead += op.kind == DiagramOpKind::Line && op.x1 == cx && op.x2 == cx;
    EXPECT_EQ(at_lead, 2) << "the switch's own third lead and the wire dropped to it share a column";
}

TEST(MemberBoxEdges, PixelsCountSumsJustShortOfAWholeAsIt) {
    EXPECT_EQ(to_pixel(0.1 + 0.7 + 0.2 + 311.0 - 1e-10), 312);
    EXPECT_EQ(to_pixel(311.9999), 311);
    EXPECT_EQ(to_pixel(-311.99999999), -312);
    EXPECT_EQ(floor_pixel(55.99999999), 56);
}
