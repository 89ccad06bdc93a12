// The gesture state machine through the real canvas widget and synthetic mouse events.
#include <QDir>
#include <climits>
#include <QImage>
#include <QMainWindow>

#include "editor/hover_cancel.h"
#include "editor/tool_box.h"
#include "model/kinds.h"
#include "panel/panel_state.h"
#include "platform/fonts.h"
#include "render/drawing_primitives.h"
#include "render/experiment_area.h"
#include "render/wire_layer.h"
#include "scripted_dialogs_fixture.h"
#include "test_window.h"

namespace {
class GestureTest : public ScriptedEditorTest {
protected:
    void SetUp() override {
        ScriptedEditorTest::SetUp();
        window_ = std::make_unique<TestWindow>();
        reset_tool_box();
    }
    void TearDown() override { window_.reset(); }

    TestWindow& w() { return *window_; }
    size_t undo_depth() const { return model().undo_stack.size(); }

    // Draws a wire with the wire tool from one canvas point to another through a bend.
    void draw_wire(Point from, Point to) {
        w().click(from.x, from.y);
        const Point bend{(from.x + to.x) / 2 + 40, (from.y + to.y) / 2 - 30};
        for (int i = 1; i <= 8; ++i) {
            const Point p = i <= 4 ? Point{from.x + (bend.x - from.x) * i / 4, from.y + (bend.y - from.y) * i / 4}
                                   : Point{bend.x + (to.x - bend.x) * (i - 4) / 4, bend.y + (to.y - bend.y) * (i - 4) / 4};
            w().move(p.x, p.y);
        }
        w().click(to.x, to.y);
    }

    std::unique_ptr<TestWindow> window_;
};

TEST_F(GestureTest, ACompleteCircuitBuiltPurelyWithTheMouse) {
    // Box entries: 1 supply, 2 switch, 4 lamp. Each press places one under the pointer.
    w().click_box_button(1);
    w().click(200, 150);  // supply of four dry cells, origin (90, 133)
    w().click_box_button(2);
    w().click(550, 150);  // switch, origin (473, 110)
    w().click_box_button(4);
    w().click(300, 400);  // lamp, origin (223, 343)
    ASSERT_EQ(model().components.size(), 3u);
    EXPECT_EQ((Point{comp(1).x, comp(1).y}), (Point{90, 133}));
    EXPECT_EQ(undo_depth(), 3u);

    w().click_radio("实物_导线");
    draw_wire({378, 150}, {496, 172});  // supply - to switch
    draw_wire({602, 172}, {351, 439});  // switch to lamp
    draw_wire({245, 439}, {90, 150});   // lamp back to supply +
    ASSERT_EQ(model().wires.size(), 3u);
    const std::pair<const char*, const char*> joins[] = {
        {"电源1∨", "开关1∧"}, {"开关1∨", "电灯1∨"}, {"电灯1∧", "电源1∧"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(model().wires[i].from_terminal, joins[i].first);
        EXPECT_EQ(model().wires[i].to_terminal, joins[i].second);
    }
    // The wire ends sit on the terminals' anchors.
    EXPECT_EQ(wire(1).points.front(), (Point{378, 150}));
    EXPECT_EQ(wire(1).points.back(), (Point{496, 172}));
    EXPECT_EQ(undo_depth(), 6u);
    EXPECT_DOUBLE_EQ(comp(3).current, 0.0);  // switch still open

    w().click_radio("实物_选择");
    w().double_click(550, 130);
    EXPECT_EQ(comp(2).state, 1);
    EXPECT_EQ(undo_depth(), 7u);  // one snapshot for the double click, none for its presses
    EXPECT_GT(comp(3).current, 0.0);
    EXPECT_EQ(model().undo_stack.top().integer("当前实物元件号"), 2);

    const QImage shot = w().canvas->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    shot.save(QDir::temp().filePath("editor_complete_circuit.png"));
}

TEST_F(GestureTest, DoubleClickPlacesDeletesAndGrabsOnlyOnce) {
    w().click_box_button(6);  // resistor
    w().double_click(300, 300);
    EXPECT_EQ(model().components.size(), 1u);
    EXPECT_EQ(undo_depth(), 1u);

    add_wire({{600, 300}, {700, 300}}, "", "");
    add_wire({{600, 500}, {700, 500}}, "", "");
    w().click_radio("实物_删除");
    // The first press removes a wire, so the double click does not clear the rest.
    w().double_click(600, 300);
    EXPECT_EQ(model().wires.size(), 1u);
    // A double click on blank space clears every wire but keeps the apparatus.
    w().double_click(900, 100);
    EXPECT_TRUE(model().wires.empty());
    EXPECT_EQ(model().components.size(), 1u);
}

TEST_F(GestureTest, PanMovesEverythingFromThePressCopiesAndBackRestores) {
    add("电阻", 100, 100);
    const int mm = add("多用表", 400, 100);
    add_wire({{10, 10}, {60, 60}}, "", "");
    model().arrows.push_back(Arrow{0, 0, 20, 3, 700, 500, 40, 0});
    model().annotations.push_back(Annotation{800, 600, 50, 20});
    const ModelState before = model();
    w().click_radio("实物_选择");
    w().press(900, 100);
    w().move(910, 90, Qt::LeftButton);
    w().move(930, 80, Qt::LeftButton);
    EXPECT_EQ((Point{comp(1).x, comp(1).y}), (Point{130, 80}));
    EXPECT_EQ(comp(mm).probe1_x, before.components[1].probe1_x + 30);
    EXPECT_EQ(wire(1).points.front(), (Point{40, -10}));
    EXPECT_EQ(model().arrows[0].x, 730);
    EXPECT_EQ(model().annotations[0].y, 580);
    w().move(900, 100, Qt::LeftButton);
    w().release(900, 100);
    EXPECT_EQ(model().components, before.components);
    EXPECT_EQ(model().wires, before.wires);
    EXPECT_EQ(undo_depth(), 0u);  // back where it began: nothing to undo
}

TEST_F(GestureTest, DraggingAPartCarriesItsWiresAndPushesOneSnapshot) {
    add("电阻", 100, 100);  // terminals at (126,122) and (223,122)
    add("电阻", 500, 400);
    add_wire({{223, 122}, {300, 200}, {400, 300}, {526, 422}}, "电阻1∨", "电阻2∧");
    w().click_radio("实物_选择");
    w().drag(170, 110, 200, 150, 4);
    EXPECT_EQ((Point{comp(1).x, comp(1).y}), (Point{130, 140}));
    EXPECT_EQ(wire(1).points.front(), (Point{253, 162}));
    EXPECT_EQ(wire(1).points.back(), (Point{526, 422}));
    EXPECT_EQ(undo_depth(), 1u);
    EXPECT_TRUE(std::holds_alternative<editor_gesture::None>(editor().gesture));
}

// A drag strokes the wires it moves over the kept picture of the others; once it ends, by its
// release or by the pointer passing over a tool, the area is what a fresh redraw draws.
TEST_F(GestureTest, WiresADragMovesLieOverTheOthersOnlyUntilItEnds) {
    add("电阻", 100, 100);  // grabbed at (170, 110)
    add("电阻", 500, 400);
    add_wire({{223, 122}, {400, 300}, {526, 422}}, "电阻1∨", "电阻2∧");
    add_wire({{300, 400}, {450, 150}}, "", "");  // crosses the first, later in the list: over it
    wire(2).colour = 0x0000FF;
    w().click_radio("实物_选择");
    render_experiment_area(AreaCompose::RedrawOnly);  // as when the wires were drawn
    const auto looks_fresh = [] {
        const ImageCanvas& shown = experiment_back_canvas();
        const WireLayer kept = std::exchange(experiment_wire_layer(), WireLayer{});
        ImageCanvas canvas(shown.width(), shown.height());
        draw_experiment_area(canvas);
        experiment_wire_layer() = kept;
        return canvas.image() == shown.image();
    };
    int x = 170, y = 110;
    for (const bool released : {true, false}) {
        SCOPED_TRACE(released ? "released" : "passed over a tool");
        w().press(x, y);
        for (int i = 0; i < 3; ++i) w().move(x += 10, y += 5, Qt::LeftButton);
        EXPECT_TRUE(experiment_wire_layer().drew_over());
        EXPECT_FALSE(looks_fresh()) << "the dragged wire lies over the one it crosses";
        if (released) w().release(x, y);
        else cancel_pending_canvas_operation();
        EXPECT_FALSE(experiment_wire_layer().drew_over());
        EXPECT_TRUE(looks_fresh());
        if (!released) w().release(x, y);
    }
}

TEST_F(GestureTest, RightButtonEscapesFirst) {
    add("电阻", 100, 100);
    add("电阻箱", 500, 300);
    w().click_radio("实物_导线");
    w().click(126, 122);
    ASSERT_EQ(canvas_state().wire_in_progress, 1);
    // Over the resistance box: the press abandons the wire, its release opens nothing.
    w().click(550, 350, Qt::RightButton);
    EXPECT_EQ(canvas_state().wire_in_progress, 0);
    EXPECT_TRUE(canvas_state().wire_draft_points.empty());
    EXPECT_EQ(model().resistance_box_open, 0);
    // A second right click leaves the wire tool; a third opens the box's window.
    w().click(900, 650, Qt::RightButton);
    EXPECT_EQ(model().current_tool, "");
    w().click(550, 350, Qt::RightButton);
    EXPECT_EQ(model().resistance_box_name, "电阻箱1");
}

// The right button in the middle of a left drag: it chooses the select tool or lets go of the
// chosen wire. Nothing may then jump back to where it was at some earlier press.
TEST_F(GestureTest, ARightPressInTheMiddleOfADragBringsBackNoOlderPositions) {
    add("电阻", 100, 100);
    w().click_radio("实物_选择");
    w().drag(170, 110, 370, 110);
    ASSERT_EQ((Point{comp(1).x, comp(1).y}), (Point{300, 100}));

    // Drawing an arrow: the right press switches to the select tool; the arrow is still stored.
    w().click_box_button(20);
    ASSERT_EQ(model().current_tool, "箭头");
    w().press(500, 500);
    w().move(530, 520, Qt::LeftButton);
    w().click(530, 520, Qt::RightButton);
    EXPECT_EQ(model().current_tool, "");
    w().move(540, 530, Qt::LeftButton);
    w().release(540, 530);
    EXPECT_EQ((Point{comp(1).x, comp(1).y}), (Point{300, 100}));
    ASSERT_EQ(model().arrows.size(), 1u);
    EXPECT_EQ((Point{model().arrows[0].dx, model().arrows[0].dy}), (Point{40, 30}));

    // Dragging a wire end: the right press lets go of the wire and the drag pans the drawing as
    // it was at this press, the arrow where it was dragged after the wire was chosen.
    add_wire({{323, 122}, {400, 200}, {500, 300}, {600, 400}}, "电阻1∨", "");
    w().click(400, 200);  // chooses the wire
    ASSERT_EQ(editor().dragged_item_index, 1);
    w().drag(500, 500, 600, 500);
    ASSERT_EQ(model().arrows[0].x, 600);
    const size_t depth = undo_depth();
    w().press(600, 400);
    w().move(610, 400, Qt::LeftButton);
    w().click(610, 400, Qt::RightButton);
    EXPECT_EQ(editor().dragged_item_index, 0);
    w().move(620, 410, Qt::LeftButton);
    w().release(620, 410);
    EXPECT_EQ((Point{model().arrows[0].x, model().arrows[0].y}), (Point{620, 510}));
    EXPECT_EQ((Point{comp(1).x, comp(1).y}), (Point{320, 110}));
    EXPECT_EQ(wire(1).points.back(), (Point{620, 410}));
    EXPECT_EQ(undo_depth(), depth + 1);
}

TEST_F(GestureTest, PointerOverAToolRadioDropsTheWireBeingDrawn) {
    add("电阻", 100, 100);
    w().click_radio("实物_导线");
    w().click(126, 122);
    w().move(200, 200);
    auto* radio = control<QRadioButton>(ctl::实物_选择);
    QMouseEvent over(QEvent::MouseMove, QPointF(3, 3), radio->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(radio, &over);
    EXPECT_EQ(canvas_state().wire_in_progress, 0);
    EXPECT_TRUE(model().wires.empty());
}

TEST_F(GestureTest, InsideTheProgramsMainWindowOnlyTheWindowsOwnBackgroundDropsTheWire) {
    // The program's window is a QMainWindow, which also hears hover events for whatever lies inside it.
    QWidget* inner = main_window();
    QMainWindow frame;
    frame.setCentralWidget(inner);
    frame.resize(1300, 900);
    frame.show();
    set_main_window(&frame);
    cancel_canvas_operation_on_hover(&frame);

    add("电阻", 100, 100);
    add("电阻", 400, 100);
    w().click_radio("实物_导线");
    draw_wire({126, 122}, {426, 122});
    ASSERT_EQ(model().wires.size(), 1u);
    EXPECT_EQ(wire(1).from_terminal, "电阻1∧");
    EXPECT_EQ(wire(1).to_terminal, "电阻2∧");

    w().click(524, 122);
    w().move(600, 300);
    ASSERT_EQ(canvas_state().wire_in_progress, 1);
    const QPointF blank(frame.width() - 20, frame.height() - 20);  // the window's own background
    QMouseEvent over(QEvent::MouseMove, blank, frame.mapToGlobal(blank), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&frame, &over);
    EXPECT_EQ(canvas_state().wire_in_progress, 0);
    EXPECT_EQ(model().wires.size(), 1u);

    set_main_window(inner);
    frame.takeCentralWidget();
}

TEST_F(GestureTest, WheelTurnsARheostatSliderAndEachTurnCanBeUndone) {
    add("变阻器", 100, 100);  // slider knob box x 191..219, y 100..132
    w().click_radio("实物_选择");
    w().wheel(200, 110, 1);
    EXPECT_EQ(comp(1).state, 49);
    w().wheel(200, 110, -3);
    EXPECT_EQ(comp(1).state, 52);
    EXPECT_EQ(undo_depth(), 2u);
    w().wheel(600, 600, 1);  // not over a knob
    EXPECT_EQ(undo_depth(), 2u);
}

TEST_F(GestureTest, PuttingALeadDownOnItsOwnHandleStillSolvesAndPushes) {
    add("电阻", 100, 100);
    const int mm = add("多用表", 500, 100);  // lead 1 tip (499, 448)
    comp(mm).probe1_x = 126;
    comp(mm).probe1_y = 122;
    add_wire({}, "多用表1∧", "电阻1∧");
    w().click_radio("实物_选择");
    w().click(126 + 30, 122 - 30);  // picks lead 1 by its handle
    ASSERT_EQ(editor().held_probe, 1);
    w().click(126 + 31, 122 - 31);  // down again on its own handle
    EXPECT_EQ(editor().held_probe, 1);
    EXPECT_TRUE(model().wires.empty());
    EXPECT_EQ(undo_depth(), 1u);
    // Put down on the resistor's other terminal: a new contact.
    w().click(223, 122);
    EXPECT_EQ(editor().held_probe, 0);
    ASSERT_EQ(model().wires.size(), 1u);
    EXPECT_EQ(wire(1).to_terminal, "电阻1∨");
    EXPECT_EQ((Point{comp(mm).probe1_x, comp(mm).probe1_y}), (Point{223, 122}));
}

// A counter at the bound of running numbers, or beyond it (only a crafted state could be), places
// nothing and says why: a number past the bound would make a file that no longer opens.
TEST_F(GestureTest, ACounterThatCannotGoOnPlacesNothing) {
    int& resistors = model().component_type_counters.at(static_cast<size_t>(counter_index_of_kind("电阻")));
    for (int at : {kMaxRunningNumber, INT_MAX}) {
        SCOPED_TRACE(at);
        resistors = at;
        dialogs_->shown.clear();
        w().click_box_button(6);
        ASSERT_EQ(model().current_tool, "电阻");
        w().click(300, 200);
        EXPECT_TRUE(model().components.empty());
        EXPECT_EQ(resistors, at);
        ASSERT_EQ(dialogs_->shown.size(), 1u);
        EXPECT_EQ(dialogs_->shown[0].text, QStringLiteral("电阻的编号已经用到上限1000000，无法再添加新的电阻。"));
        EXPECT_EQ(model().current_tool, "");
    }
    resistors = kMaxRunningNumber - 1;
    w().click_box_button(6);
    w().click(300, 200);
    ASSERT_EQ(model().components.size(), 1u);
    EXPECT_EQ(comp(1).id_name, "电阻1000000");
}

TEST_F(GestureTest, SecondSupplyIsRefusedWithItsMessageAndTheSelectTool) {
    w().click_box_button(1);
    w().click(200, 150);
    w().click(600, 450);
    EXPECT_EQ(model().components.size(), 1u);
    ASSERT_EQ(dialogs_->shown.size(), 1u);
    EXPECT_EQ(dialogs_->shown[0].text, QStringLiteral("程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。"));
    EXPECT_EQ(model().current_tool, "");
}
}  // namespace

namespace {
TEST_F(GestureTest, ANoteIsStoredAtTheNextPressUnlessItIsBlank) {
    model().note_text_padding = 20;
    model().note_line_height = 14;
    w().click_box_button(19);  // "注释"
    ASSERT_EQ(model().current_tool, "注释");
    w().click(300, 200);
    ASSERT_TRUE(w().note->isVisible());
    EXPECT_EQ(w().note->geometry(), QRect(300, 193, 20, 22));
    w().note->setPlainText(QStringLiteral("电流\n方向"));
    w().click(500, 400);  // commits, then opens a new box here
    ASSERT_EQ(model().annotations.size(), 1u);
    EXPECT_EQ(model().annotations[0].text, "电流\r\n方向");
    EXPECT_EQ(model().annotations[0].x, 300 + model().caret_point.x);
    EXPECT_EQ(model().undo_stack.size(), 1u);
    w().note->setPlainText(QStringLiteral("  \u3000 "));
    w().click(900, 100, Qt::RightButton);  // ends the note: blank, dropped
    EXPECT_EQ(model().annotations.size(), 1u);
    EXPECT_FALSE(w().note->isVisible());
    EXPECT_TRUE(w().note->toPlainText().isEmpty());
}

TEST_F(GestureTest, ANoteKeepsTheChosenFaceNameNotTheLocalStandIn) {
    // The box draws "宋体" with an installed stand-in; files and snapshots must name the face chosen.
    struct Case {
        const char* chosen;
    };
    for (const Case& k : {Case{"宋体"}, Case{"黑体"}, Case{"DejaVu Sans"}}) {
        SCOPED_TRACE(k.chosen);
        model().annotations.clear();
        Font chosen;
        chosen.face_name = k.chosen;
        chosen.size = 14;
        chosen.bold = 1;
        panel_state().annotation_font = chosen;
        QFont shown(substitute_font_family(QString::fromUtf8(k.chosen)), 14);
        shown.setBold(true);
        w().note->setFont(shown);
        w().click_box_button(19);  // "注释"
        w().click(300, 200);
        ASSERT_TRUE(w().note->isVisible());
        w().note->setPlainText(QStringLiteral("R1"));
        w().click(900, 100, Qt::RightButton);
        ASSERT_EQ(model().annotations.size(), 1u);
        EXPECT_EQ(model().annotations[0].font.face_name, k.chosen);
        EXPECT_EQ(model().annotations[0].font.size, 14);
        EXPECT_EQ(model().annotations[0].font.bold, 1);
    }
}

TEST_F(GestureTest, DoubleClickOnTheHintBoxHidesAndRestoresCircuitHints) {
    model().status_message = "提示：电路畅通。";
    model().usage_hint_text = "放置元件";
    w().hint->setPlainText(QStringLiteral("提示：电路畅通。"));
    QWidget* viewport = w().hint->viewport();
    auto dbl = [&] {
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &e);
    };
    dbl();
    EXPECT_EQ(model().hint_hidden, 1);
    EXPECT_EQ(w().hint->toPlainText(), QStringLiteral("已隐藏电路提示，双击提示栏恢复显示。"));
    dbl();
    EXPECT_EQ(model().hint_hidden, 0);
    EXPECT_EQ(w().hint->toPlainText(), QStringLiteral("放置元件"));  // no wires yet: the usage hint
}

TEST_F(GestureTest, SliderFollowsOnlyHorizontalMovementFromThePress) {
    add("变阻器", 100, 100);
    comp(1).state = 40;  // knob box x 181..209
    w().click_radio("实物_选择");
    w().press(190, 110);
    w().move(265, 160, Qt::LeftButton);
    EXPECT_EQ(comp(1).state, 100);
    w().move(245, 110, Qt::LeftButton);
    EXPECT_EQ(comp(1).state, 95);
    w().release(245, 110);
    EXPECT_EQ(model().undo_stack.size(), 1u);
}
}  // namespace
