// The board opened from the main window and from the command line, and its file commands
// through the frame's dialogs.
#include <QAction>
#include <QFile>

#include "app/experiment_files.h"
#include "board_frame_fixture.h"
#include "handboard/board_controls.h"
#include "handboard/board_menus.h"
#include "handboard/board_state.h"
#include "handboard/board_window.h"
#include "model/experiment_text.h"
#include "platform/controls.h"

namespace {

class BoardLinkTest : public BoardFrameTest {
protected:
    // A supply and a lamp joined at their touching terminals.
    static void two_symbols() {
        Component supply;
        supply.id_name = "电源1";
        supply.kind = "电源";
        supply.frame_or_shape = 1;
        supply.x = 2;
        supply.y = 2;
        Component lamp = supply;
        lamp.id_name = "电灯1";
        lamp.kind = "电灯";
        lamp.frame_or_shape = 21;
        lamp.x = 4;
        model().hand_components = {supply, lamp};
        model().hand_junctions = {HandJunction{{4, 3}, 0, {}, {}, {"电源1∨", "电灯1∧"}}};
    }
};

TEST_F(BoardLinkTest, MainWindowCommandOpensTheBoard) {
    // The board is opened the way a user does it, through the main window's "手绘板" action.
    control<QAction>(QStringLiteral("手绘板"))->trigger();
    ASSERT_NE(hand_board_window(), nullptr);
    EXPECT_EQ(hand_board_window()->objectName(), QStringLiteral("电路图手绘板"));
    // scripted->shown logs each dialog and message the frame puts up, so an empty log means none
    // was shown.
    EXPECT_TRUE(scripted->shown.empty()) << "no 'not provided' message any more";
}

TEST_F(BoardLinkTest, CommandLineDrawingOpensOnTheBoard) {
    // The drawing is written through the scripted save dialog and the board lists are then
    // emptied, so only a real read of the file can give back the same text.
    two_symbols();
    const std::string drawing = serialise_circuit_text(Surface::Board);
    const QString path = temp.filePath(QStringLiteral("图.aip"));
    scripted->files = {path};
    ASSERT_EQ(save_circuit_file(Surface::Board), 1);
    model().hand_components.clear();
    model().hand_junctions.clear();
    // An .aip path given on the command line must open the board window and read the drawing into
    // it.
    open_command_line_file(path);
    ASSERT_NE(hand_board_window(), nullptr);
    EXPECT_EQ(serialise_circuit_text(Surface::Board), drawing);
    EXPECT_EQ(hand_board_window()->findChild<QWidget*>(QStringLiteral("前绘画板"))->isVisible(), true);
}

TEST_F(BoardLinkTest, BoardOpenOfABadFileKeepsTheDrawingAndItsHistory) {
    open_hand_board_window();
    two_symbols();
    // One snapshot is pushed so that the test can see the history left exactly as deep after the
    // failed open.
    model().hand_undo_stack.push(UndoSnapshot{});
    const std::string drawing = serialise_circuit_text(Surface::Board);
    const QString bad = temp.filePath(QStringLiteral("坏.aip"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a drawing at all");
    f.close();
    scripted->files = {bad};
    // The file exists but is not a drawing: the drawing and its one undo entry must stay, and the
    // last entry in the log must be a message.
    run_hand_command(HandCommand::Open);
    EXPECT_EQ(serialise_circuit_text(Surface::Board), drawing);
    EXPECT_EQ(model().hand_undo_stack.size(), 1u);
    ASSERT_FALSE(scripted->shown.empty());
    EXPECT_EQ(scripted->shown.back().kind, QStringLiteral("message")) << "the refusal is said";

    // An empty file list makes the scripted open dialog answer as if cancelled; nothing may change
    // then either.
    scripted->files = {};  // cancelled
    run_hand_command(HandCommand::Open);
    EXPECT_EQ(serialise_circuit_text(Surface::Board), drawing);
    EXPECT_EQ(model().hand_undo_stack.size(), 1u);
}

TEST_F(BoardLinkTest, BoardSaveAndOpenGoThroughTheFrameDialogs) {
    open_hand_board_window();
    two_symbols();
    const std::string drawing = serialise_circuit_text(Surface::Board);
    const QString path = temp.filePath(QStringLiteral("存.aip"));
    scripted->files = {path};
    run_hand_command(HandCommand::Save);
    EXPECT_EQ(scripted->shown.back().text, QStringLiteral("保存手绘文件："));
    run_hand_command(HandCommand::New);
    EXPECT_TRUE(model().hand_components.empty());
    scripted->files = {path};
    // After New has emptied the board, opening the saved file gives the drawing back with a fresh
    // one-entry history and no unsaved mark.
    run_hand_command(HandCommand::Open);
    EXPECT_EQ(serialise_circuit_text(Surface::Board), drawing);
    EXPECT_EQ(model().hand_undo_stack.size(), 1u);
    EXPECT_FALSE(board().modified);
}

TEST_F(BoardLinkTest, ClosingTheMainWindowAsksForTheBoardsUnsavedDrawing) {
    open_hand_board_window();
    two_symbols();
    board().modified = true;
    // A Cancel answer to the unsaved-drawing question stops the close, and the board and its two
    // parts stay; the No answer that follows lets the close go on, and processing events then
    // removes the board window.
    scripted->answers = {MsgAnswer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_NE(hand_board_window(), nullptr);
    EXPECT_EQ(model().hand_components.size(), 2u);
    scripted->answers = {MsgAnswer::No};
    EXPECT_TRUE(window->close());
    QApplication::processEvents();
    EXPECT_EQ(hand_board_window(), nullptr);
}

}  // namespace
