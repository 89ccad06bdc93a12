// Ending drags at the left release: wire ends joined, refused or swept; undo only when moved.
#include "editor/canvas_handlers.h"
#include "scripted_dialogs_fixture.h"

namespace {
// Pointer-tool drags of a wire's free end, checked after the left release.
class ReleaseTest : public ScriptedEditorTest {
protected:
    // Chooses wire 1, grabs its free end at `from` and drags it to `to`, releasing there.
    void drag_free_end(Point from, Point to) {
        // The end can only be grabbed once the wire is chosen, so a full click comes before the
        // grabbing press.
        handle_canvas_left_press(from.x, from.y);  // chooses the wire
        handle_canvas_left_release(from.x, from.y, 0);
        handle_canvas_left_press(from.x, from.y);  // grabs the end
        handle_canvas_mouse_move(to.x, to.y, 0);
        handle_canvas_left_release(to.x, to.y, 0);
    }
};

// A resistor at (100, 100): "∧" anchor (126, 122), "∨" anchor (223, 122).
TEST_F(ReleaseTest, DroppedFreeEndsJoinOrAreRemoved) {
    // wires_after counts the wires left after the drop, and to_after is the expected to_terminal
    // of wire 1 when it survives.
    struct Case {
        const char* title;
        Point drop;
        bool other_wire;  // a second wire already joins 电阻1∧ and 电阻1∨
        size_t wires_after;
        const char* to_after;
    };
    // Both drops onto the "∨" anchor (223, 122) differ only in whether another wire already joins
    // the same two terminals, which turns a join into a removal.
    const Case cases[] = {
        {"onto the other terminal: joined", {223, 122}, false, 1, "电阻1∨"},
        {"back onto its own terminal: removed", {126, 122}, false, 0, ""},
        {"onto a terminal already joined to it: removed", {223, 122}, true, 1, "电阻1∨"},
        {"on blank canvas far away: stays free", {600, 500}, false, 1, ""},
        {"on blank canvas close by: swept", {160, 170}, false, 0, ""},
    };
    // SetUp runs again for each case, so every case starts from an empty model and an empty undo
    // stack.
    for (const Case& c : cases) {
        SetUp();
        add("电阻", 100, 100);
        // Wire 1 starts on the resistor's "∧" anchor, and its free end at (300, 300) is the one
        // dragged.
        add_wire({{126, 122}, {200, 250}, {300, 300}}, "电阻1∧", "");
        if (c.other_wire) add_wire({{126, 122}, {170, 60}, {223, 122}}, "电阻1∧", "电阻1∨");
        // The empty tool is the pointer tool, under which presses choose and grab wires.
        model().current_tool = "";
        drag_free_end({300, 300}, c.drop);
        SCOPED_TRACE(c.title);
        ASSERT_EQ(model().wires.size(), c.wires_after);
        // When the dragged wire was removed, or when wire 1 is the surviving pre-existing wire,
        // there is no dropped end left to inspect.
        if (c.wires_after == 0 || c.other_wire) continue;
        EXPECT_EQ(wire(1).to_terminal, c.to_after);
        // A joined end ends exactly on the terminal's anchor point.
        if (std::string(c.to_after) == "电阻1∨") EXPECT_EQ(wire(1).points.back(), (Point{223, 122}));
        // A move that changed the model leaves exactly one undo entry, and the release clears the
        // chosen wire.
        EXPECT_EQ(model().undo_stack.size(), 1u);
        EXPECT_EQ(editor().dragged_item_index, 0);
    }
}

// The double-range ammeter at (100, 100) has its small range at offset (74, 139) and its large one
// at (121, 139); joining the small one sets state 1 and range 0.6.
TEST_F(ReleaseTest, ARangeIsRefusedWhileTheOtherRangeIsWired) {
    const int meter = add("流表双", 100, 100);
    add_wire({{500, 500}, {400, 400}, {300, 300}}, "电阻1∧", "");
    drag_free_end({300, 300}, {100 + 74, 100 + 139});  // small range
    EXPECT_EQ(comp(meter).state, 1);
    EXPECT_DOUBLE_EQ(comp(meter).rated_current_or_range, 0.6);
    EXPECT_EQ(wire(1).to_terminal, "理想电流表1∧");

    add_wire({{700, 500}, {600, 400}, {500, 240}}, "电阻1∨", "");
    // While the small range is wired, a drop on the large one is refused, so the end stays free
    // and the state stays 1.
    drag_free_end({500, 240}, {100 + 121, 100 + 139});  // large range: refused
    ASSERT_EQ(model().wires.size(), 2u);
    EXPECT_EQ(wire(2).to_terminal, "");
    EXPECT_EQ(comp(meter).state, 1);
    // A refused end is pulled away: no point of wire 2 may stay within 80 px of (197, 231) on both
    // axes.
    for (const Point& p : wire(2).points)
        EXPECT_FALSE(std::abs(p.x - 197) <= 80 && std::abs(p.y - 231) <= 80) << p.x << "," << p.y;
}

// A drop on a lead tip shows the message once, leaves the end free, and cuts the wire back until
// no point lies within 30 px of the tip on both axes.
TEST_F(ReleaseTest, AFreeEndDroppedOnATestLeadIsCutBackWithAMessage) {
    const int mm = add("多用表", 600, 0);  // lead 1 tip (599, 348)
    add_wire({{100, 500}, {300, 400}, {500, 300}}, "电阻1∧", "");
    drag_free_end({500, 300}, {590, 350});
    ASSERT_EQ(dialogs_->shown.size(), 1u);
    EXPECT_EQ(dialogs_->shown[0].text, QStringLiteral("程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。"));
    ASSERT_EQ(model().wires.size(), 1u);
    for (const Point& p : wire(1).points)
        EXPECT_FALSE(std::abs(p.x - comp(mm).probe1_x) <= 30 && std::abs(p.y - comp(mm).probe1_y) <= 30);
    EXPECT_EQ(wire(1).to_terminal, "");
}

// The first click chooses the wire at its joined end, and the press at (580, 330) grabs the free
// first end, which is dropped 1 px from the tip at (599, 348); cutting back within 30 px leaves no
// points, so the wire is removed.
TEST_F(ReleaseTest, AWireErasedToNothingIsRemovedNotRead) {
    const int mm = add("多用表", 600, 0);  // lead 1 tip (599, 348)
    (void)mm;
    // A short wire lying wholly within 30 px of the tip.
    add_wire({{580, 330}, {585, 335}, {590, 345}, {595, 350}}, "", "电灯1∧");
    handle_canvas_left_press(595, 350);
    handle_canvas_left_release(595, 350, 0);
    handle_canvas_left_press(580, 330);
    handle_canvas_mouse_move(598, 347, 0);
    handle_canvas_left_release(598, 347, 0);
    EXPECT_TRUE(model().wires.empty());
}

// A 1 px drag makes no arrow, while a move to x = 14 finishes the arrow at once with dx = 14 - 300
// = -286, so the later release adds neither a second arrow nor a second undo entry.
TEST_F(ReleaseTest, ArrowsNeedTwoPixelsAndEndAtTheCanvasEdge) {
    model().current_tool = "箭头";
    handle_canvas_left_press(300, 300);
    handle_canvas_mouse_move(301, 301, 0);
    handle_canvas_left_release(301, 301, 0);
    EXPECT_TRUE(model().arrows.empty());

    handle_canvas_left_press(300, 300);
    handle_canvas_mouse_move(302, 300, 0);
    handle_canvas_mouse_move(14, 300, 0);  // at the edge: finished at once
    ASSERT_EQ(model().arrows.size(), 1u);
    EXPECT_EQ(model().arrows[0].dx, -286);
    handle_canvas_left_release(10, 300, 0);
    EXPECT_EQ(model().arrows.size(), 1u);
    EXPECT_EQ(model().undo_stack.size(), 1u);
}

// Pressing inside the left clip box and moving 60 px left takes the clip from 106 to 46, lifts
// lead 1 from y 17 to -3, removes the lead's contact wire, and pulls the clip wire's first point
// from x 123 to 63.
TEST_F(ReleaseTest, ClipDragsLiftProbesStretchWiresAndLeaveNoListsBehind) {
    const int bench = add("电阻测试", 0, 0);  // left clip anchor (123, 17)
    const int mm = add("多用表", 700, 0);
    comp(mm).probe1_x = 123;
    comp(mm).probe1_y = 17;
    add_wire({}, "多用表1∧", "电阻测试1∧");
    add_wire({{123, 17}, {200, 200}, {300, 300}}, "电阻测试1∧", "电阻1∧");
    model().current_tool = "";
    handle_canvas_left_press(120, 30);  // inside the left clip box 106..142
    handle_canvas_mouse_move(60, 30, 0);
    EXPECT_EQ(comp(bench).state, 46);
    EXPECT_EQ(comp(mm).probe1_y, -3);
    ASSERT_EQ(model().wires.size(), 1u);
    EXPECT_EQ(wire(1).points.front(), (Point{63, 17}));
    EXPECT_DOUBLE_EQ(comp(bench).rated_voltage_or_range, 60.2);
    // A move far past the left edge stops the clip at 13.
    handle_canvas_mouse_move(-500, 30, 0);
    EXPECT_EQ(comp(bench).state, 13);
    handle_canvas_left_release(-500, 30, 0);
    // The release leaves one undo entry for the whole drag and resets the gesture to None.
    EXPECT_EQ(model().undo_stack.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<editor_gesture::None>(editor().gesture));
}
}  // namespace
