// The wire tool's presses and putting down a picked multimeter test lead.
#include "editor/canvas_handlers.h"
#include "scripted_dialogs_fixture.h"

namespace {
// Each test starts with the wire tool ("导线") active and the scripted dialogs installed.
class WireToolTest : public ScriptedEditorTest {
protected:
    void SetUp() override {
        ScriptedEditorTest::SetUp();
        model().current_tool = "导线";
    }
    // Presses and releases at the same point, as the wire tool takes one click per wire point.
    void click(int x, int y) {
        handle_canvas_left_press(x, y);
        handle_canvas_left_release(x, y, 0);
    }
};

// With a resistor at (100, 100), a click at (130, 125) near the "∧" anchor (126, 122) starts the
// draft at the anchor followed by the press point, pushes no undo entry and makes that resistor
// current.
TEST_F(WireToolTest, APressOnATerminalStartsThePathWithoutSolving) {
    click(300, 300);  // no components: nothing at all
    EXPECT_EQ(canvas_state().wire_in_progress, 0);
    add("电阻", 100, 100);
    click(130, 125);
    EXPECT_EQ(canvas_state().wire_in_progress, 1);
    EXPECT_EQ(canvas_state().wire_draft_points, (std::vector<Point>{{126, 122}, {130, 125}}));
    EXPECT_EQ(editor().wire_start_terminal, "电阻1∧");
    EXPECT_TRUE(model().undo_stack.empty());
    EXPECT_EQ(model().current_component, 1);
}

// After starting at the "∧" anchor, a second click on blank canvas drops the wire when close by
// and ends it free at the click when farther away.
TEST_F(WireToolTest, BlankSpaceNearTheStartDropsTheWireFartherEndsItFree) {
    struct Case {
        int dx, dy;
        size_t wires;
    };
    // Cases without a third value expect 0 wires; an offset of 49 px on both axes drops the wire,
    // while 50 px on either axis keeps it.
    const Case cases[] = {{49, 49}, {50, 0, 1}, {0, 50, 1}, {-49, 10, 0}};
    for (const Case& c : cases) {
        SetUp();
        add("电阻", 100, 100);
        click(126, 122);
        handle_canvas_mouse_move(126 + c.dx, 122 + c.dy, 0);
        click(126 + c.dx, 122 + c.dy);
        EXPECT_EQ(model().wires.size(), c.wires) << c.dx << "," << c.dy;
        EXPECT_EQ(canvas_state().wire_in_progress, 0);
        if (c.wires == 1) {
            EXPECT_EQ(wire(1).to_terminal, "");
            EXPECT_EQ(wire(1).points.back(), (Point{126 + c.dx, 122 + c.dy}));
        }
    }
}

// Ending a wire on its own terminal leaves nothing, and so does a second free wire from a terminal
// that already has one.
TEST_F(WireToolTest, RefusedWiresLeaveNothing) {
    add("电阻", 100, 100);
    click(126, 122);
    click(126, 122);  // back to its own terminal
    EXPECT_TRUE(model().wires.empty());
    add_wire({{126, 122}, {300, 300}}, "电阻1∧", "");
    click(126, 122);
    click(400, 400);  // a second free wire from the same terminal repeats the join
    EXPECT_EQ(model().wires.size(), 1u);
}

TEST_F(WireToolTest, DoubleRangeMetersTakeOnlyOneRange) {
    const int v = add("压表双", 100, 100);
    click(174, 239);  // small range starts a wire
    EXPECT_EQ(comp(v).state, 1);
    EXPECT_DOUBLE_EQ(comp(v).rated_voltage_or_range, 3.0);
    // A right click drops the draft, and the meter returns to state 0 and range 15.
    handle_canvas_right_press();  // dropped: the meter falls back
    handle_canvas_right_release(0, 0);
    EXPECT_EQ(comp(v).state, 0);
    EXPECT_DOUBLE_EQ(comp(v).rated_voltage_or_range, 15.0);

    // The tool is set again, and the small-range wiring is built by hand for the refusal check.
    model().current_tool = "导线";
    add_wire({{174, 239}, {400, 400}}, "理想电压表1∧", "");
    comp(v).state = 1;
    click(221, 239);  // the large range while the small one is wired: refused
    EXPECT_EQ(canvas_state().wire_in_progress, 0);
    EXPECT_EQ(comp(v).state, 1);
}

// The multimeter at (500, 0) has lead 1's tip at (499, 348); ending a wire at (510, 360) near it
// is refused with a titled message, and the tool is cleared to "".
TEST_F(WireToolTest, ATestLeadTipIsNeverJoinedByAWire) {
    add("电阻", 100, 100);
    add("多用表", 500, 0);  // lead 1 tip (499, 348)
    click(126, 122);
    click(510, 360);
    EXPECT_EQ(canvas_state().wire_in_progress, 0);
    EXPECT_TRUE(model().wires.empty());
    EXPECT_EQ(model().current_tool, "");
    ASSERT_EQ(dialogs_->shown.size(), 1u);
    EXPECT_EQ(dialogs_->shown[0].text, QStringLiteral("程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。"));
    EXPECT_EQ(dialogs_->shown[0].title, QStringLiteral("提示"));
}

// Tests with the pointer tool active and a multimeter at (600, 0), whose tips are (599, 348) and
// (677, 348).
class ProbeTest : public WireToolTest {
protected:
    void SetUp() override {
        WireToolTest::SetUp();
        model().current_tool = "";
        mm_ = add("多用表", 600, 0);  // tips (599, 348) and (677, 348)
    }
    // Lead 1 is picked 30 px up and to the right of its tip, lead 2 30 px up and to the left, and
    // the held lead must match.
    void pick_lead(int lead) {
        const Component& c = comp(mm_);
        lead == 1 ? click(c.probe1_x + 30, c.probe1_y - 30) : click(c.probe2_x - 30, c.probe2_y - 30);
        ASSERT_EQ(editor().held_probe, lead);
    }
    Point tip(int lead) { return lead == 1 ? Point{comp(mm_).probe1_x, comp(mm_).probe1_y} : Point{comp(mm_).probe2_x, comp(mm_).probe2_y}; }
    int mm_ = 0;
};

// Lead 2 snaps onto the "∨" anchor; lead 1 dropped within 6 px of that tip lands on it, adding a
// mutual contact wire from "多用表1∧" to "多用表1∨".
TEST_F(ProbeTest, LeadsSnapTogetherAndHandOverSharedContactsWhenParted) {
    add("电阻", 100, 100);
    pick_lead(2);
    click(226, 120);  // on the resistor's "∨" terminal
    EXPECT_EQ(tip(2), (Point{223, 122}));
    pick_lead(1);
    click(227, 125);  // within 6 px of lead 2's tip: onto it
    EXPECT_EQ(tip(1), tip(2));
    ASSERT_EQ(model().wires.size(), 2u);
    EXPECT_EQ(wire(2).from_terminal, "多用表1∧");
    EXPECT_EQ(wire(2).to_terminal, "多用表1∨");
    // Lead 2 leaves: lead 1 keeps the terminal, the mutual contact goes.
    pick_lead(2);
    click(400, 500);
    ASSERT_EQ(model().wires.size(), 1u);
    EXPECT_EQ(wire(1).from_terminal, "多用表1∧");
    EXPECT_EQ(wire(1).to_terminal, "电阻1∨");
    EXPECT_EQ(tip(2), (Point{400, 500}));
}

// A drop 21 px to the right of the free end at (300, 500) stays put; a drop 20 px off on both axes
// snaps the tip to the end, joins it and pushes one undo entry.
TEST_F(ProbeTest, ALeadSnapsToAFreeWireEndWithinTwentyPixels) {
    add_wire({{100, 500}, {300, 500}}, "电阻1∧", "");
    pick_lead(1);
    click(321, 500);  // 21 px away: stays where pressed
    EXPECT_EQ(tip(1), (Point{321, 500}));
    EXPECT_EQ(wire(1).to_terminal, "");
    const size_t pushed = model().undo_stack.size();
    pick_lead(1);
    click(320, 480);
    EXPECT_EQ(tip(1), (Point{300, 500}));
    EXPECT_EQ(wire(1).to_terminal, "多用表1∧");
    EXPECT_EQ(model().undo_stack.size(), pushed + 1);
}

// The first move of a press on the multimeter body removes the contact wire without points, frees
// the end that touched lead 2, and shifts the tips by (10, 10), so lead 1 goes from (599, 348) to
// (609, 358).
TEST_F(ProbeTest, DraggingTheMultimeterBreaksItsContactsOnTheFirstMove) {
    add("电阻", 100, 100);
    add_wire({}, "多用表1∧", "电阻1∧");
    add_wire({{400, 400}, {500, 500}}, "", "多用表1∨");
    click(650, 100);  // chooses nothing, releases
    handle_canvas_left_press(650, 100);
    handle_canvas_mouse_move(660, 110, 0);
    ASSERT_EQ(model().wires.size(), 1u);
    EXPECT_EQ(wire(1).to_terminal, "");
    EXPECT_EQ(tip(1), (Point{609, 358}));
    // The tips follow the total offset from the press, (20, 0), so lead 2 goes from (677, 348) to
    // (697, 348), and the whole drag leaves one undo entry.
    handle_canvas_mouse_move(670, 100, 0);
    EXPECT_EQ(tip(2), (Point{697, 348}));
    handle_canvas_left_release(670, 100, 0);
    EXPECT_EQ(model().undo_stack.size(), 1u);
}
}  // namespace
