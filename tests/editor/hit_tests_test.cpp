/*
 * Checks the editor's hit tests on components placed by the fixture at fixed origins. These cover
 * terminal boxes with their snapped anchors and slot numbers, component bodies, sampled arrows,
 * notes and test-lead handles. They also cover the two-step wire pick, in which a first press
 * chooses a wire and a later press grabs its end or a bend point. Table coordinates are offsets
 * from the origin, so each case reads against the component's own layout.
 */
#include "editor/hit_tests.h"

#include "editor_fixture.h"

namespace {
class HitTest : public EditorTest {};

// One row of the terminal table; all offsets are from the origin (100, 200) used below.
struct TerminalCase {
    const char* kind;
    int state, aux_state;
    int dx, dy;           // press point from the origin
    const char* name;     // "" for no hit
    int anchor_dx, anchor_dy;
    int slot;             // -1 when the slot is not written
};

TEST_F(HitTest, TerminalBoxesIncludeTheirEdgesAndTheFirstBoxDecides) {
    // Boundary pairs fix the box edges. The switch's left box ends at x 43 and snaps to (23, 62),
    // and the double-range ammeter's box starts at x 102. The rheostat's box starts at y 37, with
    // its anchor 19 px lower. State and aux_state change which boxes exist, as the supply at x 72
    // and the diode with aux_state 2 show.
    const TerminalCase cases[] = {
        {"开关", 0, 0, 43, 62, "开关1∧", 23, 62, -1},
        {"开关", 0, 0, 44, 62, "", 0, 0, -1},
        {"开关", 0, 0, 109, 62, "开关1∨", 129, 62, -1},
        {"电热烧瓶", 0, 0, 60, 225, "电热烧瓶1∧", 40, 225, -1},
        {"流表双", 0, 0, 101, 139, "", 0, 0, -1},
        {"流表双", 0, 0, 102, 139, "理想电流表1∧", 121, 139, 2},
        {"流表双", 0, 0, 74, 139, "理想电流表1∧", 74, 139, 1},
        {"流表双", 0, 0, 29, 139, "理想电流表1∨", 29, 139, 0},
        {"电源", 3, 0, 216, 17, "电源1∨", 216, 17, -1},
        {"电源", 3, 0, 72, 17, "", 0, 0, -1},
        {"电源", 3, 1, 0, 17, "电源1∨", 0, 17, -1},
        {"二极管", 0, 1, 60, 158, "二极管1∧", 60, 158, -1},
        {"二极管", 0, 2, 60, 158, "", 0, 0, -1},
        {"变阻器", 50, 0, 160, 37, "变阻器1右∨", 160, 56, -1},
        {"变阻器", 50, 0, 160, 36, "", 0, 0, -1},
        {"电阻测试", 106, 428, 106 + 17, 17, "电阻测试1∧", 123, 17, -1},
        {"电阻测试", 106, 428, 428 + 26, 17, "电阻测试1∨", 454, 17, -1},
        {"多用表", 1, 1, 70, 126, "", 0, 0, -1},
    };
    for (const TerminalCase& c : cases) {
        // Resetting for each row keeps every component at number 1, so its terminal names end in
        // 1.
        SetUp();
        const int i = add(c.kind, 100, 200);
        comp(i).state = c.state;
        comp(i).aux_state = c.aux_state;
        // Seeded outputs show that a miss leaves name untouched and that rows expecting -1 get no
        // slot written.
        std::string name = "unchanged";
        int ax = -1, ay = -1, slot = -1;
        const int hit = hit_test_terminal(i, 100 + c.dx, 200 + c.dy, name, ax, ay, slot);
        SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.dx) + "," + std::to_string(c.dy));
        if (std::string(c.name).empty()) {
            EXPECT_EQ(hit, 0);
            EXPECT_EQ(name, "unchanged");
            continue;
        }
        EXPECT_EQ(hit, 1);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ((Point{ax, ay}), (Point{100 + c.anchor_dx, 200 + c.anchor_dy}));
        EXPECT_EQ(slot, c.slot);
    }
}

TEST_F(HitTest, BodiesByKindAndSupplyState) {
    const int s = add("电源", 0, 0);
    comp(s).state = 5;  // one accumulator: body starts 30 px down
    // With state 5, y 30 and x 150 hit while y 29 and x 151 miss, so both edges are inclusive; an
    // index with no component gives 0.
    EXPECT_EQ(hit_test_component_body(s, 150, 30), 1);
    EXPECT_EQ(hit_test_component_body(s, 150, 29), 0);
    EXPECT_EQ(hit_test_component_body(s, 151, 100), 0);
    comp(s).state = 9;
    EXPECT_EQ(hit_test_component_body(s, 10, 100), 0);
    EXPECT_EQ(hit_test_component_body(99, 10, 10), 0);
}

TEST_F(HitTest, ArrowsAreSampledAlongTheirLength) {
    model().arrows.push_back(Arrow{0, 0, 20, 3, 100, 100, 20, 0});  // short: ends only
    // 70 px in 9 intervals puts samples 7.78 px apart, so the fourth after 100 falls at 131.
    model().arrows.push_back(Arrow{0, 0, 20, 3, 100, 300, 70, 0});  // 9 intervals of 7.78 px
    EXPECT_EQ(hit_test_arrow(110, 111), 0);   // middle of the short arrow, beyond both ends
    EXPECT_EQ(hit_test_arrow(100, 110), 1);   // 10 px from its start
    EXPECT_EQ(hit_test_arrow(131, 309), 2);   // near the sample at 131
    EXPECT_EQ(hit_test_arrow(300, 300), 0);
}

TEST_F(HitTest, NotesAreStrictAndTheLaterOneIsOnTop) {
    model().annotations.push_back(Annotation{10, 10, 100, 40});
    model().annotations.push_back(Annotation{50, 20, 100, 40});
    // (60, 30) lies in both notes and the later one wins; points on an edge miss, such as (10, 20)
    // on the first note's left edge and (150, 30) on the second's right.
    EXPECT_EQ(hit_test_annotation(60, 30), 2);
    EXPECT_EQ(hit_test_annotation(20, 20), 1);
    EXPECT_EQ(hit_test_annotation(10, 20), 0);   // on the edge
    EXPECT_EQ(hit_test_annotation(150, 30), 0);
}

TEST_F(HitTest, TestLeadHandlesButNotTheirTips) {
    const int mm = add("多用表", 100, 50);  // tips at (99, 398) and (177, 398)
    // Each handle sits 30 px up and inward of its tip, up-right for lead 1 and up-left for lead 2;
    // the tip itself and a point 90 px off give 0.
    EXPECT_EQ(hit_test_probe(mm, 99, 398), 0);
    EXPECT_EQ(hit_test_probe(mm, 99 + 30, 398 - 30), 1);
    EXPECT_EQ(hit_test_probe(mm, 177 - 30, 398 - 30), 2);
    EXPECT_EQ(hit_test_probe(mm, 177 - 90, 398 - 90), 0);
}

// What a pick grabbed: a free end (end 1) or a bend point (its number), with the wire's points.
struct Grab {
    int end = 0;
    int point = 0;
    std::vector<Point> points;
};
Grab grab_of(const WirePick& pick) {
    if (const auto* w = std::get_if<editor_gesture::WireEnd>(&pick.grabbed)) return {1, 0, w->dragged_wire_points};
    if (const auto* b = std::get_if<editor_gesture::BendPoint>(&pick.grabbed))
        return {0, b->dragged_wire_end, b->dragged_wire_points};
    return {};
}

TEST_F(HitTest, AFirstPressChoosesAWireALaterOneGrabsItsEnd) {
    const std::vector<Point> shape{{0, 0}, {50, 0}, {100, 0}, {150, 0}};
    struct Case {
        const char* from;
        const char* to;
        int px;
        int wires_after;
        int end_flag;
        int point_number;
        const char* from_after;
    };
    // The press at x 5 is near the first point, whose joins decide. A joined end with a free other
    // end removes the wire, and a free end is grabbed. On a wire joined at both ends, the end is
    // freed and then grabbed. At x 52 the press is near the second point, grabbed as bend 2.
    const Case cases[] = {
        {"电阻1∧", "", 5, 0, 0, 0, "电阻1∧"},           // joined end, other free: wire removed
        {"", "电阻1∨", 5, 1, 1, 0, ""},                  // free end grabbed
        {"电阻1∧", "电阻1∨", 5, 1, 1, 0, ""},            // joined both: the end is freed
        {"电阻1∧", "电阻1∨", 52, 1, 0, 2, "电阻1∧"},     // a bend point
    };
    for (const Case& c : cases) {
        SetUp();
        add("电阻", 400, 400);
        add_wire(shape, c.from, c.to);
        // With no wire chosen, the press only chooses wire 1 and grabs nothing.
        const WirePick first = pick_wire_end(5, 3, 0);
        EXPECT_EQ(first.chosen_wire, 1);
        EXPECT_EQ(grab_of(first).end, 0);
        EXPECT_EQ(grab_of(first).point, 0);
        const WirePick second = pick_wire_end(c.px, 3, first.chosen_wire);
        const Grab grab = grab_of(second);
        SCOPED_TRACE(std::string(c.from) + "|" + c.to + " at " + std::to_string(c.px));
        EXPECT_EQ(static_cast<int>(model().wires.size()), c.wires_after);
        EXPECT_EQ(grab.end, c.end_flag);
        EXPECT_EQ(grab.point, c.point_number);
        if (c.wires_after == 0) {
            EXPECT_EQ(second.chosen_wire, 0);
            continue;
        }
        EXPECT_EQ(second.chosen_wire, 1);
        EXPECT_EQ(wire(1).from_terminal, c.from_after);
        EXPECT_EQ(grab.points, shape);
    }
}

TEST_F(HitTest, PressAwayFromTheChosenWireChoosesAnother) {
    add_wire({{0, 0}, {100, 0}}, "", "");
    add_wire({{0, 300}, {100, 300}}, "", "");
    // Both of wire 2's points are 50 px from (50, 305), so nothing is picked and the earlier
    // choice is cleared.
    const WirePick away = pick_wire_end(50, 305, 1);  // no point near: the search picks none
    EXPECT_EQ(away.chosen_wire, 0);
    const WirePick other = pick_wire_end(3, 305, away.chosen_wire);
    EXPECT_EQ(other.chosen_wire, 2);
    EXPECT_TRUE(std::holds_alternative<editor_gesture::None>(other.grabbed));
}
}  // namespace
