#include "editor/attached_wires.h"

#include "model/wire_smoothing.h"
#include "editor_fixture.h"

namespace {
class AttachedWiresTest : public EditorTest {
protected:
    void collect(const std::string& terminal) { attached = collect_wires_at_terminal(terminal); }
    void collect_component(const std::string& id) { attached = collect_component_wires(id); }
    AttachedWires attached;
};

TEST_F(AttachedWiresTest, StretchMovesPointsByRankFromTheSavedShape) {
    // Five points far apart, so that thinning keeps every one of them.
    const std::vector<Point> shape{{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}};
    struct Case {
        int dx;
        std::vector<int> shifts;
    };
    const Case cases[] = {{10, {10, 7, 5, 2, 0}}, {-10, {-10, -8, -5, -3, 0}}};
    for (const Case& c : cases) {
        SetUp();
        add_wire(shape, "电阻测试1∧", "电阻1∨");
        collect("电阻测试1∧");
        ASSERT_EQ(attached.wires_at_terminal_a.size(), 1u);
        stretch_attached_wires(attached, c.dx, 0);
        // Steps are computed from the saved copy, never from the last step.
        stretch_attached_wires(attached, c.dx, 0);
        std::vector<Point> moved;
        for (size_t k = 0; k < shape.size(); ++k) moved.push_back({shape[k].x + c.shifts[k], 0});
        std::vector<Point> expected;
        thin_wire_points(moved, expected);
        EXPECT_EQ(wire(1).points, expected) << c.dx;
    }
}

TEST_F(AttachedWiresTest, ComponentWiresFreeEndsAndOwnLoopsMoveWhole) {
    const int r = add("电阻", 0, 0);
    (void)r;
    const std::vector<Point> loose{{10, 10}, {13, 17}, {40, 90}};
    add_wire(loose, "电阻1∧", "");             // free far end
    add_wire({{0, 0}, {90, 5}}, "电阻1∧", "电阻1∨");  // both ends on the part
    add_wire({{0, 0}, {300, 300}}, "电灯1∧", "电阻1∨");  // fixed elsewhere: B list
    add_wire({}, "多用表1∧", "电阻1∧");          // probe contact: skipped
    collect_component("电阻1");
    EXPECT_EQ(attached.wires_dangling_at_terminal.size(), 2u);
    EXPECT_EQ(attached.wires_at_terminal_b.size(), 1u);
    EXPECT_TRUE(attached.wires_at_terminal_a.empty());
    stretch_attached_wires(attached, 7, -3);
    EXPECT_EQ(wire(1).points, (std::vector<Point>{{17, 7}, {20, 14}, {47, 87}}));
    EXPECT_EQ(wire(2).points, (std::vector<Point>{{7, -3}, {97, 2}}));
    EXPECT_EQ(wire(3).points.front(), (Point{0, 0}));
    EXPECT_EQ(wire(3).points.back(), (Point{307, 297}));
}

TEST_F(AttachedWiresTest, HalfTerminalsBelongToTheirComponent) {
    add("变阻器", 0, 0);
    add_wire({{0, 0}, {100, 100}}, "变阻器1左∧", "电阻1∧");
    collect_component("变阻器1");
    EXPECT_EQ(attached.wires_at_terminal_a.size(), 1u);
}

TEST_F(AttachedWiresTest, TipsOnOneTerminalArePartedThenLiftedAndContactsRemoved) {
    add("电阻", 0, 0);
    const int mm = add("多用表", 300, 0);
    comp(mm).probe1_x = comp(mm).probe2_x = 26;
    comp(mm).probe1_y = comp(mm).probe2_y = 22;
    add_wire({}, "电阻1∧", "多用表1∧");
    add_wire({{26, 22}, {200, 200}}, "电阻1∧", "电灯1∨");
    add_wire({}, "多用表1∨", "电阻1∧");
    collect("电阻1∧");
    bool probe_lift_pending = true;
    shift_terminal_wires(attached, "电阻1∧", 10, probe_lift_pending);
    EXPECT_EQ((Point{comp(mm).probe1_x, comp(mm).probe1_y}), (Point{46, 2}));
    EXPECT_EQ((Point{comp(mm).probe2_x, comp(mm).probe2_y}), (Point{6, -18}));
    ASSERT_EQ(model().wires.size(), 1u);
    // The attached wire was renumbered after the contact before it went away.
    EXPECT_EQ(attached.wires_at_terminal_a.front().wire_index, 1);
    EXPECT_EQ(wire(1).points.front(), (Point{36, 22}));
    EXPECT_FALSE(probe_lift_pending);

    // Later steps of the same grab only stretch.
    comp(mm).probe1_x = 26;
    add_wire({}, "电阻1∧", "多用表1∧");
    shift_terminal_wires(attached, "电阻1∧", 20, probe_lift_pending);
    EXPECT_EQ(model().wires.size(), 2u);
    EXPECT_EQ(comp(mm).probe1_x, 26);
}

// A drawn wire whose end a lead holds is no contact: the lead stays where it is. A lead lifted
// off the moved part lets go of the drawn wires it held rather than deleting them, and every
// collected wire keeps writing its own shape, never one that took its place in the list.
TEST_F(AttachedWiresTest, DrawnWiresHeldByALeadSurviveTheLift) {
    const int mm = add("多用表", 300, 0);
    comp(mm).probe1_x = 400;
    comp(mm).probe1_y = 400;
    const std::vector<Point> held{{120, 30}, {250, 200}, {400, 400}};
    const std::vector<Point> other{{0, 0}, {90, 90}};

    // A clip drag: the wire from the clip to the lead stretches, the lead and the rest stay.
    add_wire(held, "电阻测试1∧", "多用表1∧");
    add_wire(other, "电阻1∧", "电灯1∧");
    collect("电阻测试1∧");
    bool probe_lift_pending = true;
    shift_terminal_wires(attached, "电阻测试1∧", -60, probe_lift_pending);
    ASSERT_EQ(model().wires.size(), 2u);
    EXPECT_EQ(wire(1).to_terminal, "多用表1∧");
    EXPECT_EQ(wire(1).points.front(), (Point{60, 30}));
    EXPECT_EQ(wire(1).points.back(), (Point{400, 400}));
    EXPECT_EQ(wire(2).points, other);
    EXPECT_EQ((Point{comp(mm).probe1_x, comp(mm).probe1_y}), (Point{400, 400}));

    // A part's drag lifts a lead resting on it; the wire that lead also held stays, end freed.
    SetUp();
    const int m2 = add("多用表", 300, 0);
    comp(m2).probe1_x = 26;
    comp(m2).probe1_y = 22;
    add_wire({}, "电阻1∧", "多用表1∧");
    add_wire(held, "电灯1∧", "多用表1∧");
    add_wire(other, "电灯1∨", "电阻1∨");
    collect_component("电阻1");
    EXPECT_TRUE(lift_probes_resting_where(
        [](const Wire& w) { return w.from_terminal == "电阻1∧" && w.to_terminal == "多用表1∧"; }, attached));
    ASSERT_EQ(model().wires.size(), 2u);
    EXPECT_EQ(wire(1).points, held);
    EXPECT_EQ(wire(1).from_terminal, "电灯1∧");
    EXPECT_EQ(wire(1).to_terminal, "");
    ASSERT_EQ(attached.wires_at_terminal_b.size(), 1u);
    EXPECT_EQ(attached.wires_at_terminal_b.front().wire_index, 2);
    stretch_attached_wires(attached, 5, 0);
    EXPECT_EQ(wire(1).points, held);
    EXPECT_EQ(wire(2).points.back(), (Point{95, 90}));
}

TEST_F(AttachedWiresTest, ASinglePointWireFromAFileMovesWithoutDividingByZero) {
    add_wire({{5, 5}}, "电阻1∧", "电灯1∧");
    collect("电阻1∧");
    stretch_attached_wires(attached, 10, 4);
    EXPECT_EQ(wire(1).points, (std::vector<Point>{{15, 9}}));
}
}  // namespace
