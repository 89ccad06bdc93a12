// Running numbers at their bound on the board, through real mouse events: symbol numbers, the
// ids of wires drawn and the ids of wires that symbols and wire ends cut. Whatever is refused,
// the drawing saves to a file that opens again, no id is handed out twice, and undo goes back.
#include <set>

#include "board_fixture.h"
#include "editor/new_component.h"
#include "handboard/board_menus.h"
#include "handboard/board_tools.h"
#include "handboard/connectivity.h"
#include "model/drawing_file.h"
#include "model/experiment_text.h"
#include "model/kinds.h"
#include "tests/common/unreadable_snapshot.h"

namespace {

const QString kWireNumbersUsedUp = QStringLiteral("导线的编号已经用到上限1000000，无法再添加新的导线。");

class BoardNumbers : public BoardTest {
protected:
    // Saves the drawing and opens it again as the board's 打开 does; false when it would not open.
    bool save_and_reopen() {
        const std::string path = temp.filePath(QStringLiteral("bound.aip")).toStdString();
        std::string text, message;
        if (!write_drawing_file(path, Surface::Board, message)) return false;
        if (!read_drawing_file(path, Surface::Board, text, message)) return false;
        reset_hand_board();
        return parse_circuit_text(text, Surface::Board);
    }
    // A wire from the lamp's right terminal at (5, 4) down and along row 8, its free end at (12, 8),
    // its id then made `id` as a file may hold it, and the drawing read back from its file.
    void lamp_with_a_long_wire(int id) {
        place("电灯", 4, 4);
        choose_tool("导线");
        click(at(5, 4));
        click(at(5, 8));
        click(at(12, 8));
        right_click();
        ModelState& m = model();
        ASSERT_EQ(m.hand_wires.size(), 1u);
        const int drawn = m.hand_wires[0].wire_id;
        m.hand_wires[0].wire_id = id;
        replace_in_node_table(m.hand_junctions, drawn, id, drawn, id, "", "");
        ASSERT_TRUE(save_and_reopen());
        ASSERT_EQ(m.hand_wire_counter, id);
        m.hand_undo_stack.clear();
        push_hand_undo_snapshot();
        scripted->shown.clear();
    }
    static std::vector<int> wire_ids() {
        std::vector<int> ids;
        for (const Wire& w : model().hand_wires) ids.push_back(w.wire_id);
        return ids;
    }
};

TEST_F(BoardNumbers, ASymbolKindAtTheBoundPlacesNothing) {
    for (const KindInfo& k : all_kinds()) {
        if (!(k.placed_on & kOnBoard)) continue;
        SCOPED_TRACE(k.kind);
        reset_hand_board();
        ModelState& m = model();
        Component at_bound;
        init_component_record(k.kind, m.hand_components, Surface::Board, kMaxRunningNumber, 3, 3, at_bound);
        m.hand_components = {at_bound};
        ASSERT_TRUE(save_and_reopen());
        m.hand_undo_stack.clear();
        push_hand_undo_snapshot();
        const std::string read = serialise_circuit_text(Surface::Board);

        scripted->shown.clear();
        place(k.kind, 12, 8);
        EXPECT_EQ(serialise_circuit_text(Surface::Board), read);
        ASSERT_EQ(scripted->shown.size(), 1u) << "the refusal says why";
        EXPECT_EQ(board().current_tool, "");

        const std::string other = std::string(k.kind) == "电阻" ? "电灯" : "电阻";
        place(other, 12, 8);
        ASSERT_EQ(m.hand_components.size(), 2u);
        run_hand_command(HandCommand::Undo);
        EXPECT_EQ(serialise_circuit_text(Surface::Board), read);
        place(other, 12, 8);
        const std::string drawn = serialise_circuit_text(Surface::Board);
        ASSERT_TRUE(save_and_reopen());
        EXPECT_EQ(serialise_circuit_text(Surface::Board), drawn);
    }
}

// A wire takes its own id and keeps one for each wire it may cut at its start and at its end.
TEST_F(BoardNumbers, AWireStartsOnlyWhileItsIdsAreLeft) {
    struct Case {
        int largest;     // the largest id the file holds
        QPoint start;    // on a terminal, or on the long wire's middle
        bool drawn;
    };
    const Case cases[] = {
        {kMaxRunningNumber, at(3, 4), false},
        {kMaxRunningNumber - 1, at(3, 4), false},
        {kMaxRunningNumber - 2, at(3, 4), true},
        {kMaxRunningNumber - 2, at(8, 8), false},  // cutting the long wire where it starts
        {kMaxRunningNumber - 3, at(8, 8), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largest);
        reset_hand_board();
        lamp_with_a_long_wire(c.largest);
        const std::string read = serialise_circuit_text(Surface::Board);
        choose_tool("导线");
        click(c.start);
        if (!c.drawn) {
            EXPECT_EQ(board().wire_in_progress, 0);
            EXPECT_EQ(serialise_circuit_text(Surface::Board), read);
            ASSERT_EQ(scripted->shown.size(), 1u);
            EXPECT_EQ(scripted->shown[0].text, kWireNumbersUsedUp);
            EXPECT_EQ(board().current_tool, "");
            ASSERT_TRUE(save_and_reopen());
            continue;
        }
        // Down to row 10 and back onto the long wire's middle, cutting it once more.
        click(QPoint(c.start.x(), at(0, 10).y()));
        click(at(10, 10));
        click(at(10, 8));
        ASSERT_EQ(board().wire_in_progress, 0);
        const std::vector<int> ids = wire_ids();
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << "no id twice";
        for (int id : ids) EXPECT_LE(id, kMaxRunningNumber);
        const std::string drawn = serialise_circuit_text(Surface::Board);
        ASSERT_TRUE(save_and_reopen()) << "every id drawn reads back";
        EXPECT_EQ(serialise_circuit_text(Surface::Board), drawn);
        run_hand_command(HandCommand::Undo);
        EXPECT_EQ(serialise_circuit_text(Surface::Board), read);
    }
}

// A symbol joined to the middle of a wire cuts it, which takes an id: with none left it is not
// placed there, nor dropped there, but elsewhere it is.
TEST_F(BoardNumbers, ASymbolThatWouldCutAWireWithoutAnIdLeftStaysAway) {
    lamp_with_a_long_wire(kMaxRunningNumber);
    const std::string read = serialise_circuit_text(Surface::Board);
    place("电阻", 8, 8);  // its terminals at (7, 8) and (9, 8), on the wire
    EXPECT_EQ(serialise_circuit_text(Surface::Board), read);
    ASSERT_EQ(scripted->shown.size(), 1u);
    EXPECT_EQ(scripted->shown[0].text,
              kWireNumbersUsedUp + QStringLiteral("元件接到导线中间要把导线分成两段，这一步没有完成。"));

    place("电阻", 8, 12);
    ASSERT_EQ(model().hand_components.size(), 2u);
    const std::string placed = serialise_circuit_text(Surface::Board);
    choose_tool("");
    drag(at(8, 12) + QPoint(3, 3), at(8, 8) + QPoint(3, 3));
    EXPECT_EQ(model().hand_components[1].y, 11) << "kept its cell";
    EXPECT_EQ(wire_ids(), std::vector<int>{kMaxRunningNumber});
    EXPECT_EQ(serialise_circuit_text(Surface::Board), placed);
    ASSERT_TRUE(save_and_reopen());
    EXPECT_EQ(serialise_circuit_text(Surface::Board), placed);
}

// Undo onto a snapshot that cannot be read keeps the board as it stands.
TEST_F(BoardNumbers, UndoOntoAnUnreadableSnapshotKeepsTheDrawing) {
    place("电源", 4, 4);
    place("电灯", 8, 4);
    const std::string drawn = serialise_circuit_text(Surface::Board);
    put_unreadable_snapshot_below_top(model().hand_undo_stack, "1000001⊙1┇1┇2┇1┇⊙0⊙⊙⊙‖");
    run_hand_command(HandCommand::Undo);
    EXPECT_EQ(serialise_circuit_text(Surface::Board), drawn);
    EXPECT_EQ(model().hand_undo_stack.size(), 3u);
}

}  // namespace
