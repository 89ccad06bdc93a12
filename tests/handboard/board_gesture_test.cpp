// Drawings made on the real board window with synthetic mouse events.
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

#include "board_fixture.h"
#include "handboard/board_menus.h"
#include "handboard/board_redraw.h"
#include "handboard/board_tools.h"
#include "model/drawing_file.h"
#include "model/experiment_text.h"
#include "panel/param_dialog.h"
#include "platform/pictures.h"
#include "platform/settings_store.h"

namespace {

// Supply, switch and lamp in a row, joined by two wires, the lamp's right end wired back round.
void draw_series_circuit(BoardTest& t) {
    // Each symbol spans three columns around its grid point, so the supply's right terminal is
    // (5,4), the switch's ends are (7,4) and (9,4), and the lamp's left end is (11,4).
    t.place("电源", 4, 4);
    t.place("开关", 8, 4);
    t.place("电灯", 12, 4);
    t.choose_tool("导线");
    // With the wire tool, a click on a terminal starts or ends a wire; these two clicks make wire
    // 1 from supply to switch, and the next two make wire 2 to the lamp.
    t.click(BoardTest::at(5, 4));
    t.click(BoardTest::at(7, 4));
    t.click(BoardTest::at(9, 4));
    t.click(BoardTest::at(11, 4));
}

// The frame's open and save, on a file of the test's own.
void use_file(const QString& path) {
    // Stands in for the frame's save: it writes the board's drawing to the given path and returns
    // 1 when that works, 0 when it does not.
    board_hooks().save_hand_file = [path] {
        std::string message;
        return write_drawing_file(path.toStdString(), Surface::Board, message) ? 1 : 0;
    };
}

TEST_F(BoardTest, PlacingNumbersSymbolsAndKeepsOneSupply) {
    place("电源", 4, 4);
    place("电灯", 8, 4);
    place("电灯", 12, 4);
    ASSERT_EQ(model().hand_components.size(), 3u);
    EXPECT_EQ(model().hand_components[2].id_name, "电灯2");
    EXPECT_EQ(model().hand_components[0].frame_or_shape, 1);
    // A symbol placed on (4,4) is stored by its top-left cell, one column and one row up and left
    // of that point: (3,3).
    EXPECT_EQ(model().hand_components[0].x, 3);
    EXPECT_EQ(model().hand_components[0].y, 3);
    // hand_selected counts from 1, so the third symbol placed is 3; each placement adds one undo
    // step.
    EXPECT_EQ(model().hand_selected, 3);
    EXPECT_EQ(model().hand_undo_stack.size(), 3u);

    // A second supply is refused with a message and the place tool is dropped, so the board keeps
    // three symbols.
    place("电源", 4, 9);
    EXPECT_EQ(model().hand_components.size(), 3u);
    ASSERT_EQ(scripted->shown.size(), 1u);
    EXPECT_EQ(scripted->shown[0].text, QStringLiteral("手绘电路图目前只支持一个电源。"));
    EXPECT_EQ(scripted->shown[0].title, QStringLiteral("提示："));
    EXPECT_EQ(board().current_tool, "");

    // Deleting the supply frees its place; the new one is number 1 again.
    choose_tool("删除元件及导线");
    click(at(4, 4) + QPoint(3, 3));
    place("电源", 4, 9);
    // With no supply left, numbering starts again at 1.
    EXPECT_EQ(model().hand_components.back().id_name, "电源1");
}

TEST_F(BoardTest, SymbolsStayInsideTheGridAtItsEdges) {
    // Points on the grid's edges are clamped: (0,0) keeps cell (0,0), and (cols, rows) gives
    // (cols-2, rows-2), so the three-column symbol ends on the last grid line.
    place("电阻", 0, 0);
    place("电灯", board().grid_cols, board().grid_rows);
    const auto& list = model().hand_components;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].x, 0) << "row or column 0 would leave a terminal off the grid";
    EXPECT_EQ(list[0].y, 0);
    EXPECT_EQ(list[1].x, board().grid_cols - 2);
    EXPECT_EQ(list[1].y, board().grid_rows - 2);
}

TEST_F(BoardTest, WireFromTerminalToTerminalIsJoinedAtBothEnds) {
    draw_series_circuit(*this);
    const ModelState& m = model();
    // Wire ids count from 1; the junction where wire 2 starts lists it in wire_ids and the one
    // where it ends lists it in second_ids, each naming the terminal it meets.
    ASSERT_EQ(m.hand_wires.size(), 2u);
    EXPECT_EQ(m.hand_wires[1].points, (std::vector<Point>{{9, 4}, {11, 4}}));
    EXPECT_EQ(m.hand_wires[1].from_terminal, "");
    ASSERT_EQ(m.hand_junctions.size(), 4u);
    EXPECT_EQ(m.hand_junctions[2], (HandJunction{{9, 4}, 0, {2}, {}, {"开关1∨"}}));
    EXPECT_EQ(m.hand_junctions[3], (HandJunction{{11, 4}, 0, {}, {2}, {"电灯1∧"}}));
    EXPECT_EQ(board().wire_in_progress, 0);

    // A wire with bends ended on another wire's interior splits it; the junction gets the dot.
    click(at(13, 4));
    click(at(13, 8));
    click(at(6, 8));
    EXPECT_EQ(board().wire_in_progress, 1) << "(6,8) lies on no wire: a bend";
    click(at(6, 4));
    EXPECT_EQ(board().wire_in_progress, 0);
    ASSERT_EQ(m.hand_wires.size(), 4u);
    EXPECT_EQ(m.hand_wires[0].points, (std::vector<Point>{{5, 4}, {6, 4}}));
    EXPECT_EQ(m.hand_wires[1].points, (std::vector<Point>{{6, 4}, {7, 4}}));
    // The split point becomes a junction with flag 1 holding three ids: both halves and the new
    // wire.
    const HandJunction& dot = m.hand_junctions.back();
    EXPECT_EQ(dot.position, (Point{6, 4}));
    EXPECT_EQ(dot.flag, 1);
    EXPECT_EQ(dot.wire_ids.size() + dot.second_ids.size(), 3u);
}

TEST_F(BoardTest, RightPressAfterOneStartGivesTheWireUp) {
    place("电灯", 8, 4);
    choose_tool("导线");
    click(at(7, 4));
    // A right press with only the start made drops the wire and its junction, but id 1 stays used,
    // so the next wire is 2.
    right_click();
    EXPECT_TRUE(model().hand_wires.empty());
    EXPECT_TRUE(model().hand_junctions.empty());
    click(at(7, 4));
    EXPECT_EQ(board().wire_being_drawn.wire_id, 2) << "the given-up id is not reused";
}

TEST_F(BoardTest, DraggingASymbolMovesItAndItsJoins) {
    draw_series_circuit(*this);
    choose_tool("");
    // Grabbed inside the lamp and dropped five rows down, its top row goes from 3 to 8; its left
    // terminal leaves wire 2's end, so no junction names it any more.
    drag(at(12, 4) + QPoint(2, 10), at(12, 9) + QPoint(2, 10));
    const ModelState& m = model();
    EXPECT_EQ(m.hand_components[2].y, 8);
    EXPECT_EQ(m.hand_selected, 3);
    for (const HandJunction& j : m.hand_junctions)
        for (const std::string& t : j.terminals) EXPECT_NE(t, "电灯1∧") << "the wire it left has a free end";
    EXPECT_TRUE(std::holds_alternative<gesture::None>(board().gesture));
}

TEST_F(BoardTest, DropThatSnapsNowhereKeepsTheOldCell) {
    place("电阻", 8, 4);
    choose_tool("");
    const QPoint from = at(8, 4) + QPoint(3, 3);
    // Near the canvas's far corner the pointer is in no snap band, so the resistor stays at (7,3).
    const QPoint outside(front()->width() - 2, front()->height() - 2);  // beyond every snap band
    drag(from, outside);
    EXPECT_EQ(model().hand_components[0].x, 7);
    EXPECT_EQ(model().hand_components[0].y, 3);
}

TEST_F(BoardTest, DropOnAnotherSymbolReplacesIt) {
    place("电源", 4, 4);
    place("电灯", 10, 4);
    choose_tool("");
    // Dropping the lamp on the supply removes the supply, leaving one symbol and freeing number 1
    // for the next supply.
    drag(at(10, 4) + QPoint(3, 3), at(4, 4) + QPoint(3, 3));
    ASSERT_EQ(model().hand_components.size(), 1u);
    EXPECT_EQ(model().hand_components[0].id_name, "电灯1");
    place("电源", 10, 8);
    EXPECT_EQ(model().hand_components.back().id_name, "电源1") << "the replaced supply freed its place";
}

struct PanCase {
    int dx, columns;
};

TEST_F(BoardTest, PanMovesByWholeCellsHalvesAwayFromZero) {
    // Dragging on blank grid pans the drawing by whole columns: 44 pixels give one, 45 give two
    // and -45 give minus two, so 45 is at least one and a half cells and 44 is less.
    for (const PanCase c : {PanCase{44, 1}, PanCase{45, 2}, PanCase{-45, -2}}) {
        // Each case starts from an empty board with the resistor's top-left cell at column 7.
        reset_hand_board();
        place("电阻", 8, 4);
        choose_tool("");
        const QPoint blank = at(3, 10) + QPoint(5, 5);
        drag(blank, blank + QPoint(c.dx, 0));
        EXPECT_EQ(model().hand_components[0].x, 7 + c.columns) << c.dx;
    }
}

TEST_F(BoardTest, DoubleClickTogglesAndIsOneUndoStep) {
    place("开关", 8, 4);
    place("双掷", 12, 4);
    choose_tool("");
    const size_t before = model().hand_undo_stack.size();
    // A double click on a switch with the select tool sets frame 6 and state 1 as one undo step.
    double_click(at(8, 4) + QPoint(2, 2));
    EXPECT_EQ(model().hand_components[0].frame_or_shape, 6);
    EXPECT_EQ(model().hand_components[0].state, 1);
    EXPECT_EQ(model().hand_undo_stack.size(), before + 1);

    // On the two-way switch, its right half toggles it to frame 11 with state 3, then to frame 9.
    const QPoint right_half = at(12, 4) + QPoint(10, 0);
    double_click(right_half);
    EXPECT_EQ(model().hand_components[1].frame_or_shape, 11);
    EXPECT_EQ(model().hand_components[1].state, 3);
    double_click(right_half);
    EXPECT_EQ(model().hand_components[1].frame_or_shape, 9);

    // Undo takes back only the two-way switch's last toggle, to 11.
    run_hand_command(HandCommand::Undo);
    EXPECT_EQ(model().hand_components[1].frame_or_shape, 11);
    EXPECT_EQ(model().hand_components[0].frame_or_shape, 6) << "undo takes back one toggle only";
}

TEST_F(BoardTest, RheostatWithOneEndWiredLosesTheOtherOnDoubleClick) {
    place("变阻器", 8, 4);
    place("电阻", 4, 4);  // its right terminal (5,4) ... not touching; wire it
    choose_tool("导线");
    // The wire joins the resistor's right terminal to the rheostat's left terminal at (7,4).
    click(at(5, 4));
    click(at(7, 4));
    choose_tool("");
    // With one end wired, double clicks switch the rheostat to frame 51 and then to 29.
    double_click(at(8, 4) + QPoint(2, 2));
    EXPECT_EQ(model().hand_components[0].frame_or_shape, 51);
    double_click(at(8, 4) + QPoint(2, 2));
    EXPECT_EQ(model().hand_components[0].frame_or_shape, 29);
}

TEST_F(BoardTest, TransformsKeepTheCellAndRejoin) {
    place("电灯", 8, 4);
    choose_tool("导线");
    click(at(8, 3));  // nothing there: no wire starts
    EXPECT_EQ(board().wire_in_progress, 0);
    // A clockwise turn gives frame 22, keeps the top-left cell at column 7 and clears the current
    // tool.
    transform_selected_hand_symbol(HandTransform::Clockwise);
    EXPECT_EQ(model().hand_components[0].frame_or_shape, 22);
    EXPECT_EQ(model().hand_components[0].x, 7);
    EXPECT_EQ(board().current_tool, "");
    // 0 means no symbol is selected; the turn then changes nothing and adds no undo step.
    model().hand_selected = 0;
    const size_t before = model().hand_undo_stack.size();
    transform_selected_hand_symbol(HandTransform::Clockwise);
    EXPECT_EQ(model().hand_components[0].frame_or_shape, 22) << "nothing selected: nothing turns";
    EXPECT_EQ(model().hand_undo_stack.size(), before);
}

TEST_F(BoardTest, ArrowDrawnAndNoteCommitted) {
    choose_tool("箭头");
    // The arrow is stored relative to the grid's left edge, with the drag as dx 60 and dy 30 and
    // the default blade of 15.
    drag(QPoint(200, 200), QPoint(260, 230));
    ASSERT_EQ(model().hand_arrows.size(), 1u);
    const Arrow& a = model().hand_arrows[0];
    EXPECT_EQ(a.x, 200 - board().grid_left);
    EXPECT_EQ(a.dx, 60);
    EXPECT_EQ(a.dy, 30);
    EXPECT_EQ(a.blade_length, 15);
    QTest::mouseClick(front(), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(model().hand_arrows.size(), 1u) << "a press and release without moving adds nothing";

    choose_tool("注释");
    // With the note tool, a click opens the note box; a right press then commits its text as an
    // annotation and hides the box.
    click(QPoint(150, 120));
    auto* box = board_control<QPlainTextEdit>(ctl::board::手绘注释编辑框);
    ASSERT_TRUE(box && box->isVisible());
    box->setPlainText(QStringLiteral("串联"));
    right_click();
    ASSERT_EQ(model().hand_annotations.size(), 1u);
    EXPECT_EQ(model().hand_annotations[0].text, "串联");
    EXPECT_FALSE(box->isVisible());

    click(QPoint(150, 300));
    box->setPlainText(QStringLiteral("   "));
    right_click();
    EXPECT_EQ(model().hand_annotations.size(), 1u) << "a note of spaces is dropped";
}

TEST_F(BoardTest, DeleteToolDoubleClickClearsAllButSymbols) {
    draw_series_circuit(*this);
    choose_tool("删除元件及导线");
    // Double-clicking blank board with the delete tool removes every wire and junction but keeps
    // all three symbols.
    double_click(at(10, 10) + QPoint(4, 4));
    EXPECT_EQ(model().hand_components.size(), 3u);
    EXPECT_TRUE(model().hand_wires.empty());
    EXPECT_TRUE(model().hand_junctions.empty());
    // Removing the symbols one by one ends in an empty board with an empty history.
    for (int col : {4, 8, 12}) click(at(col, 4) + QPoint(3, 3));
    EXPECT_TRUE(model().hand_components.empty());
    EXPECT_TRUE(model().hand_undo_stack.empty());
}

TEST_F(BoardTest, SavedReopenedAndUndone) {
    draw_series_circuit(*this);
    // This text is the reference: reopening and undoing must give back exactly this text.
    const std::string drawn = serialise_circuit_text(Surface::Board);
    const QString path = temp.filePath(QStringLiteral("串联.aip"));
    use_file(path);
    // Saving through the hook clears both the board's modified flag and the window's modified
    // mark.
    run_hand_command(HandCommand::Save);
    EXPECT_FALSE(board().modified);
    EXPECT_FALSE(window()->isWindowModified());

    run_hand_command(HandCommand::New);
    EXPECT_TRUE(model().hand_components.empty());
    EXPECT_TRUE(model().hand_undo_stack.empty());

    // The open hook reads the file, empties the board and reads the text into it; a failed read
    // returns 0 before anything is cleared.
    board_hooks().open_hand_file = [path] {
        std::string text, message;
        if (!read_drawing_file(path.toStdString(), Surface::Board, text, message)) return 0;
        reset_hand_board();
        parse_circuit_text(text, Surface::Board);
        return 1;
    };
    run_hand_command(HandCommand::Open);
    EXPECT_EQ(serialise_circuit_text(Surface::Board), drawn);
    // After opening, the history holds one step, so one undo after the new resistor gives back the
    // opened drawing and a second one empties the board.
    EXPECT_EQ(model().hand_undo_stack.size(), 1u);
    choose_tool("电阻");
    click(at(8, 9));
    EXPECT_EQ(model().hand_components.back().id_name, "电阻1");
    run_hand_command(HandCommand::Undo);
    EXPECT_EQ(serialise_circuit_text(Surface::Board), drawn);
    run_hand_command(HandCommand::Undo);
    EXPECT_TRUE(model().hand_components.empty()) << "undo right after opening empties the board";
}

TEST_F(BoardTest, FailedOrCancelledOpenKeepsBoardAndHistory) {
    draw_series_circuit(*this);
    board().modified = false;
    const std::string drawn = serialise_circuit_text(Surface::Board);
    const size_t history = model().hand_undo_stack.size();
    board_hooks().open_hand_file = [] { return 0; };  // cancelled, or refused with a message
    // An open that returns 0 leaves the drawing and its history as they were.
    run_hand_command(HandCommand::Open);
    EXPECT_EQ(serialise_circuit_text(Surface::Board), drawn);
    EXPECT_EQ(model().hand_undo_stack.size(), history);
}

struct DiscardCase {
    MsgAnswer answer;
    int save_result;
    bool cleared;
};

TEST_F(BoardTest, UnsavedDrawingAsksBeforeNew) {
    // Cancel keeps the drawing, No clears it without saving, and Yes saves once and clears only
    // when the save returns 1.
    for (const DiscardCase c : {DiscardCase{MsgAnswer::Cancel, 1, false}, DiscardCase{MsgAnswer::No, 1, true},
                                DiscardCase{MsgAnswer::Yes, 1, true}, DiscardCase{MsgAnswer::Yes, 0, false}}) {
        reset_hand_board();
        place("电阻", 8, 4);
        ASSERT_TRUE(board().modified);
        int saves = 0;
        // Counts the saves so each case can check that the hook ran only on Yes.
        board_hooks().save_hand_file = [&saves, c] {
            ++saves;
            return c.save_result;
        };
        scripted->shown.clear();
        // The scripted dialogs give this answer to the single question New asks.
        scripted->answers = {c.answer};
        run_hand_command(HandCommand::New);
        ASSERT_EQ(scripted->shown.size(), 1u);
        EXPECT_EQ(scripted->shown[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(model().hand_components.empty(), c.cleared) << static_cast<int>(c.answer);
        EXPECT_EQ(saves, c.answer == MsgAnswer::Yes ? 1 : 0);
    }
    // After clearing with No the board is unchanged, so the next New asks nothing.
    scripted->answers = {MsgAnswer::No};
    run_hand_command(HandCommand::New);
    scripted->shown.clear();
    run_hand_command(HandCommand::New);
    EXPECT_TRUE(scripted->shown.empty()) << "a new, unchanged board is not asked about";
}

TEST_F(BoardTest, ClosingAsksAndThenDropsTheDrawing) {
    place("电阻", 8, 4);
    // Cancel at the close question keeps the window; No closes it, and once events are processed
    // the window, the drawing and the history are gone.
    scripted->answers = {MsgAnswer::Cancel};
    EXPECT_FALSE(close_hand_board_window());
    EXPECT_NE(hand_board_window(), nullptr);
    scripted->answers = {MsgAnswer::No};
    EXPECT_TRUE(close_hand_board_window());
    QApplication::processEvents();
    EXPECT_EQ(hand_board_window(), nullptr);
    EXPECT_TRUE(model().hand_components.empty());
    EXPECT_TRUE(model().hand_undo_stack.empty());
    // A reopened board starts with the supply tool chosen and the grid shown.
    open_hand_board_window();
    EXPECT_EQ(board().current_tool, "电源");
    EXPECT_EQ(board().grid_shown, 1);
}

TEST_F(BoardTest, ScreenshotOfASmallCircuit) {
    draw_series_circuit(*this);
    place("流表双", 8, 9);
    place("变阻器", 4, 9);
    place("双掷", 13, 9);
    choose_tool("导线");
    click(at(13, 4));
    click(at(15, 4));
    click(at(15, 9));
    click(at(9, 9));
    choose_tool("箭头");
    drag(QPoint(420, 100), QPoint(480, 60));
    right_click();
    const QString dir = qEnvironmentVariable("EL_SCREENSHOT_DIR");
    // Pictures are saved only when EL_SCREENSHOT_DIR is set; the checks run either way.
    if (!dir.isEmpty()) window()->grab().save(dir + QStringLiteral("/board.png"));
    EXPECT_EQ(model().hand_components.size(), 6u);
    set_hand_flag(HandFlag::ShowPolarity, 0);
    set_hand_flag(HandFlag::ShowSliderMark, 1);
    set_hand_flag(HandFlag::NamesInCircle, 0);
    choose_tool("注释");
    click(QPoint(130, 420));
    board_control<QPlainTextEdit>(ctl::board::手绘注释编辑框)->setPlainText(QStringLiteral("串联电路"));
    choose_tool("");
    // A click elsewhere with the select tool commits the open note, which the count of one
    // annotation below relies on.
    click(QPoint(5, 5));
    board_control<QTabWidget>(ctl::board::手绘选择夹)->setCurrentIndex(1);
    if (!dir.isEmpty()) window()->grab().save(dir + QStringLiteral("/board_settings.png"));
    board_control<QTabWidget>(ctl::board::手绘选择夹)->setCurrentIndex(2);
    if (!dir.isEmpty()) window()->grab().save(dir + QStringLiteral("/board_arrows.png"));
    EXPECT_EQ(model().hand_annotations.size(), 1u);
}

}  // namespace

namespace {

struct SpinCase {
    const char* what;
    int blade, shaft, step;
    int blade_after, shaft_after;
};

TEST_F(BoardTest, ArrowSpinnersKeepBladeAndShaftInRange) {
    // The blade stays within 10 to 30 and the shaft within 1 to 7; lowering a blade of 20 to 19
    // also lowers a shaft of 7 to 6, and a step past either end is refused.
    const SpinCase cases[] = {
        {"blade", 30, 3, +1, 30, 3}, {"blade", 10, 2, -1, 10, 2}, {"blade", 20, 7, -1, 19, 6},
        {"blade", 19, 6, +1, 20, 6},  // raising the blade never raises the shaft
        {"shaft", 20, 1, -1, 20, 1},  {"shaft", 20, 7, +1, 20, 7},
    };
    for (const SpinCase& c : cases) {
        board().arrow_blade = c.blade;
        board().arrow_shaft = c.shaft;
        // The edit boxes are given the same values as the state before each step.
        set_board_text(ctl::board::手绘箭刃编辑框, std::to_string(c.blade));
        set_board_text(ctl::board::手绘箭柄编辑框, std::to_string(c.shaft));
        if (std::string(c.what) == "blade") step_hand_arrow_blade(c.step);
        else step_hand_arrow_shaft(c.step);
        EXPECT_EQ(board().arrow_blade, c.blade_after) << c.what << " " << c.blade << " " << c.step;
        EXPECT_EQ(board().arrow_shaft, c.shaft_after) << c.what << " " << c.shaft << " " << c.step;
    }
    // Stepping the type up from 1 gives 0, and stepping down from 0 gives 1.
    board().arrow_type = 1;
    step_hand_arrow_type(+1);
    EXPECT_EQ(board().arrow_type, 0);
    step_hand_arrow_type(-1);
    EXPECT_EQ(board().arrow_type, 1);
}

TEST_F(BoardTest, ArrowReachingTheCanvasEdgeEndsThere) {
    choose_tool("箭头");
    const QPoint start(200, 200);
    // Moving to x = 10 ends the arrow during the drag, with dx = 10 - 200 = -190, before any
    // release.
    QTest::mousePress(front(), Qt::LeftButton, {}, start);
    QTest::mouseMove(front(), QPoint(150, 150));
    QTest::mouseMove(front(), QPoint(10, 150));
    ASSERT_EQ(model().hand_arrows.size(), 1u);
    EXPECT_EQ(model().hand_arrows[0].dx, -190);
    QTest::mouseRelease(front(), Qt::LeftButton, {}, QPoint(8, 150));
    EXPECT_EQ(model().hand_arrows.size(), 1u) << "the release adds nothing more";
}

TEST_F(BoardTest, SettingSwitchesAreStoredAndRestored) {
    set_hand_flag(HandFlag::ShowNames, 0);
    set_hand_flag(HandFlag::ShowSliderMark, 1);
    // A switch that is on is written as Z and one that is off as an empty text; the default x
    // shows that XSSHM was stored empty.
    EXPECT_EQ(SettingsStore::read(QStringLiteral("XSSHM"), QStringLiteral("x")), QString());
    EXPECT_EQ(SettingsStore::read(QStringLiteral("XSPBS"), QString()), QStringLiteral("Z"));
    // Reading treats any text but the empty one as on, so a stored 0 still gives names_in_circle
    // 1.
    SettingsStore::write(QStringLiteral("XSDBDJ"), QStringLiteral("0"));
    read_hand_board_settings();
    EXPECT_EQ(board().names_in_circle, 1) << "only the empty text is off";
    EXPECT_EQ(board().show_names, 0);
    // Restoring the defaults turns names on and the slider mark off, and writes them back, so
    // XSSHM is Z again.
    restore_hand_flag_defaults();
    EXPECT_EQ(board().show_names, 1);
    EXPECT_EQ(board().show_slider_mark, 0);
    EXPECT_EQ(SettingsStore::read(QStringLiteral("XSSHM"), QString()), QStringLiteral("Z"));
}

}  // namespace

namespace {

TEST_F(BoardTest, NumbersGoOnFromTheHighestReadSoNamesNeverRepeat) {
    place("电灯", 4, 4);
    place("流表双", 8, 4);
    place("双掷", 12, 4);
    ModelState& m = model();
    // After renaming the first lamp 电灯3, the highest lamp number read back is 3, so the next lamp
    // placed is 电灯4.
    m.hand_components[0].id_name = "电灯3";
    const std::string ammeter = m.hand_components[1].id_name;
    const std::string text = serialise_circuit_text(Surface::Board);
    reset_hand_board();
    parse_circuit_text(text, Surface::Board);
    place("电灯", 4, 9);
    place("流表双", 8, 9);
    place("双掷", 12, 9);
    EXPECT_EQ(m.hand_components[3].id_name, "电灯4");
    EXPECT_NE(m.hand_components[4].id_name, ammeter);
    // The second two-way switch is named 双掷开关2 even though its tool is 双掷, and the new ammeter
    // does not repeat the old one's name.
    EXPECT_EQ(m.hand_components[5].id_name, "双掷开关2");
}

TEST_F(BoardTest, DeleteToolDoubleClickOnAWireDeletesOnlyThatWire) {
    draw_series_circuit(*this);
    choose_tool("删除元件及导线");
    // Double-clicking a point of wire 1 with the delete tool removes only that wire; wire 2 and
    // every symbol stay.
    double_click(at(6, 4));
    EXPECT_EQ(model().hand_wires.size(), 1u);
    EXPECT_EQ(model().hand_components.size(), 3u);
}

}  // namespace

namespace {

// Tool buttons of the component box carry a positive hand_box_tag; sorting by it puts them in box
// order.
std::vector<QToolButton*> box_buttons(QWidget* w) {
    std::vector<QToolButton*> out;
    for (QToolButton* b : w->findChildren<QToolButton*>())
        if (b->property("hand_box_tag").toInt() > 0) out.push_back(b);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) {
        return a->property("hand_box_tag").toInt() < b->property("hand_box_tag").toInt();
    });
    return out;
}

TEST_F(BoardTest, ComponentBoxPagesWhenItsButtonsDoNotAllFit) {
    // At the fixture's size the canvas is 507 high, too short for all 15 entries, so 14 show and
    // the paging arrow appears.
    ASSERT_EQ(front()->height(), 655 - 148);
    EXPECT_EQ(box_buttons(window()).size(), 14u);
    QWidget* arrow = board_control(ctl::board::手绘上下标签);
    EXPECT_TRUE(arrow->isVisible());
    // Paging moves the box on by one entry, so button 0 is entry 2 (the switch) and button 13 is
    // entry 15 (the arrow); paging again wraps back to 0.
    page_hand_component_box();
    EXPECT_EQ(board().box_offset, 1);
    box_buttons(window())[0]->click();
    EXPECT_EQ(board().current_tool, "开关") << "entries 2 to 15 show after paging down";
    box_buttons(window())[13]->click();
    EXPECT_EQ(board().current_tool, "箭头");
    page_hand_component_box();
    EXPECT_EQ(board().box_offset, 0);

    // At 850 × 700 all 15 entries fit, the arrow hides and the offset goes back to 0.
    window()->resize(850, 700);
    QApplication::processEvents();
    EXPECT_EQ(box_buttons(window()).size(), 15u);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(board().box_offset, 0);

    // 700 × 500 is below the smallest size allowed, so the window grows back to at least 832 × 614
    // inside its frame.
    window()->resize(700, 500);
    QApplication::processEvents();
    // 840 × 648 with the form's frame of 8 × 34.
    EXPECT_GE(window()->height(), 648 - 34) << "shrinking below 840 x 648 snaps back, height first";
    EXPECT_GE(window()->width(), 840 - 8);
}

}  // namespace

namespace {

TEST_F(BoardTest, SymbolsSharingANameFromADamagedFileDoNotBreakADrop) {
    place("电灯", 4, 4);
    place("电灯", 10, 4);
    model().hand_components[1].id_name = "电灯1";  // as a damaged file may hold them
    choose_tool("");
    // Dragging one duplicate onto the other still leaves a single lamp and a selection index of at
    // least 0.
    drag(at(10, 4) + QPoint(3, 3), at(4, 4) + QPoint(3, 3));
    EXPECT_EQ(model().hand_components.size(), 1u);
    EXPECT_GE(model().hand_selected, 0);
}

}  // namespace

namespace {

TEST_F(BoardTest, RenamingASymbolShowsOnTheBoardAndIsOneUndoStep) {
    place("电阻", 8, 4);
    auto* name = board_control<QLineEdit>(ctl::board::名称编辑框);
    auto* category = board_control<QLineEdit>(ctl::board::类别编辑框);
    // A placed resistor shows display name R1 and category 电阻 in the side boxes.
    EXPECT_EQ(name->text(), QStringLiteral("R1"));
    EXPECT_EQ(category->text(), QStringLiteral("电阻"));
    const size_t before = model().hand_undo_stack.size();
    // The driver acts in place of the user inside the parameter dialog that the click on the name
    // box opens: it focuses the entry, types r7 and presses OK.
    set_param_dialog_driver([](ParamDialog& d) {
        d.handle_param_edit_focused();
        d.entry->setText(QStringLiteral("r7"));
        d.ok_button->click();
    });
    QTest::mouseClick(name, Qt::LeftButton);
    set_param_dialog_driver({});
    // The new name is stored in upper case, shown in the box, and recorded as one undo step.
    EXPECT_EQ(model().hand_components[0].display_name, "R7");
    EXPECT_EQ(name->text(), QStringLiteral("R7"));
    EXPECT_EQ(model().hand_undo_stack.size(), before + 1);
    run_hand_command(HandCommand::Undo);
    EXPECT_EQ(model().hand_components[0].display_name, "R1");
}

}  // namespace

namespace {

TEST_F(BoardTest, ColourFromTheStripPaintsWhatIsClickedNext) {
    draw_series_circuit(*this);
    choose_tool("");
    QWidget* strip = board_control(ctl::board::手绘元件彩条框);
    const QImage& colours = builtin_picture(kColourStripSmall);
    const QPoint red(12, 3);
    QTest::mouseClick(strip, Qt::LeftButton, {}, red);
    // The expected colour is read from the same built-in strip at the clicked pixel and converted
    // to the BGR integer the board stores.
    const int picked = bgr_from_colour(colours.pixelColor(red));
    EXPECT_EQ(board().current_colour, picked);
    EXPECT_EQ(board().current_tool, "染色") << "a pick with the select tool takes the paint tool";
    // The next click, inside wire 1 at (6,4), paints only that wire; wire 2 keeps colour 0.
    click(at(6, 4));
    EXPECT_EQ(model().hand_wires[0].colour, picked);
    EXPECT_EQ(model().hand_wires[1].colour, 0);

    choose_tool("箭头");
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(board().current_tool, "箭头") << "a pick keeps the arrow tool";
}

TEST_F(BoardTest, DoubleClickOnTheTickHidesAndShowsTheGrid) {
    QWidget* tick = board_control(ctl::board::手绘问对框);
    // A point five pixels along the top grid line past column 1, checked on the back canvas the
    // board is drawn on; with the grid hidden it is white.
    const QPoint on_grid_line(grid_px(1) + 5, grid_py(0));
    QTest::mouseDClick(tick, Qt::LeftButton);
    EXPECT_EQ(board().grid_shown, 0);
    EXPECT_EQ(hand_back_canvas().image().pixelColor(on_grid_line), QColor(Qt::white));
    QTest::mouseDClick(tick, Qt::LeftButton);
    EXPECT_EQ(board().grid_shown, 1);
}

}  // namespace

namespace {

TEST_F(BoardTest, SavingInTheMiddleOfAWireEndsItFirst) {
    place("电灯", 8, 4);
    choose_tool("导线");
    // The wire starts at the lamp's right terminal (9,4) and has a bend at (12,4) when the save
    // comes.
    click(at(9, 4));
    click(at(12, 4));
    std::string saved;
    board_hooks().save_hand_file = [&saved] {
        saved = serialise_circuit_text(Surface::Board);
        return 1;
    };
    // Saving ends the wire there, so the saved text reads back as one wire from (9,4) to (12,4)
    // whose start junction lists its id.
    run_hand_command(HandCommand::Save);
    EXPECT_EQ(board().wire_in_progress, 0);
    reset_hand_board();
    parse_circuit_text(saved, Surface::Board);
    ASSERT_EQ(model().hand_wires.size(), 1u);
    EXPECT_EQ(model().hand_wires[0].points, (std::vector<Point>{{9, 4}, {12, 4}}));
    EXPECT_EQ(model().hand_junctions[0].wire_ids, (std::vector<int>{model().hand_wires[0].wire_id}));
}

TEST_F(BoardTest, IdsThatJunctionsOfAFileStillNameAreNotHandedOutAgain) {
    place("电灯", 8, 4);
    // A file saved with a wire half drawn names wire 7 at the lamp's left terminal.
    model().hand_junctions = {HandJunction{{7, 4}, 0, {7}, {}, {"电灯1∧"}}};
    const std::string text = serialise_circuit_text(Surface::Board);
    reset_hand_board();
    // Reading counts wire ids that only junctions name, so the next wire gets 8, not 7.
    parse_circuit_text(text, Surface::Board);
    choose_tool("导线");
    click(at(9, 4));
    EXPECT_EQ(board().wire_being_drawn.wire_id, 8) << "a new wire 7 would be joined at the other terminal";
}

// Dark pixels of the drawn board inside a box (the grid's dashes are light).
int dark_pixels_in(const QRect& box) {
    const QImage& img = hand_back_canvas().image();
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (img.rect().contains(x, y) && qGray(img.pixel(x, y)) < 100) ++n;
    return n;
}

TEST_F(BoardTest, DraggedNoteAndArrowAreDrawnAtThePointerOnly) {
    choose_tool("箭头");
    drag(QPoint(420, 100), QPoint(480, 60));
    choose_tool("注释");
    click(QPoint(150, 120));
    board_control<QPlainTextEdit>(ctl::board::手绘注释编辑框)->setPlainText(QStringLiteral("串联电路"));
    right_click();
    ASSERT_EQ(model().hand_annotations.size(), 1u);
    ASSERT_EQ(model().hand_arrows.size(), 1u);
    choose_tool("");
    const Annotation& n = model().hand_annotations[0];
    struct Case { const char* what; QRect box; };
    // The note's box is its stored offset from the grid's top-left corner plus its size; the
    // arrow's box is the drag's bounding box grown by 4 pixels on each side.
    const Case cases[] = {{"note", QRect(board().grid_left + n.x, board().grid_top + n.y, n.width, n.height)},
                          {"arrow", QRect(QPoint(420, 60), QPoint(480, 100)).adjusted(-4, -4, 4, 4)}};
    const QPoint shift(0, 200);
    // Each item is pressed at its centre and moved 200 pixels down in two steps; both during the
    // drag and after the release, the old box must be clear and the shifted box drawn.
    for (const Case& c : cases) {
        ASSERT_GT(dark_pixels_in(c.box), 0) << c.what;
        QTest::mousePress(front(), Qt::LeftButton, {}, c.box.center());
        QTest::mouseMove(front(), c.box.center() + shift / 2);
        QTest::mouseMove(front(), c.box.center() + shift);
        EXPECT_EQ(dark_pixels_in(c.box), 0) << c.what << " is not left behind while dragged";
        EXPECT_GT(dark_pixels_in(c.box.translated(shift)), 0) << c.what << " follows the pointer";
        QTest::mouseRelease(front(), Qt::LeftButton, {}, c.box.center() + shift);
        EXPECT_EQ(dark_pixels_in(c.box), 0) << c.what;
        EXPECT_GT(dark_pixels_in(c.box.translated(shift)), 0) << c.what << " stays where it was dropped";
    }
}

}  // namespace
