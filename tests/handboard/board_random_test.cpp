// Seeded random gestures on the board, checking after every step what must always hold:
// symbol codes within 1-64 and their kind's, switch states following their codes, one junction
// per grid point, wire ids unique, and junctions naming only wires that exist (or the one being
// drawn). A pan may move symbols off the grid, as it moves the whole drawing.
#include <QToolButton>
#include <algorithm>
#include <random>
#include <set>

#include "board_fixture.h"
#include "handboard/board_handlers.h"
#include "handboard/board_menus.h"
#include "handboard/board_tools.h"
#include "handboard/symbol_table.h"

namespace {

// Drives the board from a fixed-seed generator, so each seed replays the same gestures. It keeps
// no board state of its own and reads the board and model afresh for every gesture.
class RandomBoard {
public:
    RandomBoard(BoardTest& t, unsigned seed) : t_(t), rng_(seed) {}

    // Each of the ten cases is equally likely. Tool changes take 2 in 10, plain clicks 3 in 10,
    // and the rest 1 in 10 each. The default case runs undo one time in three and save otherwise.
    void act() {
        switch (pick(0, 9)) {
            case 0: case 1: tool(); break;
            case 2: case 3: case 4: click_grid(); break;
            case 5: drag(); break;
            case 6: t_.double_click(grid_point()); break;
            case 7: t_.right_click(grid_point()); break;
            case 8:
                // Half of case 8 transforms the selected symbol with one of the transform values 0
                // to 3. The other half joins two terminals with a wire.
                if (pick(0, 1) == 0) transform_selected_hand_symbol(static_cast<HandTransform>(pick(0, 3)));
                else wire_between_terminals();
                break;
            default: run_hand_command(pick(0, 2) == 0 ? HandCommand::Undo : HandCommand::Save); break;
        }
    }

private:
    // Both bounds are inclusive, as with std::uniform_int_distribution, so pick(0, 9) yields ten
    // values.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    QPoint grid_point() {
        const BoardState& b = board();
        // Cells run from -1 to one past the last row or column, and up to 14 px of jitter is added
        // either way. Clicks therefore land near grid points, on them, or off the grid.
        return BoardTest::at(pick(-1, b.grid_cols + 1), pick(-1, b.grid_rows + 1)) + QPoint(pick(-14, 14), pick(-14, 14));
    }
    void tool() {
        static const char* const kTools[] = {"", "导线", "删除元件及导线", "染色", "箭头", "电源", "开关", "双掷",
                                             "电灯", "变阻器", "流表双", "电阻", "二极管"};
        // Each of the thirteen entries is equally likely. The name is stored on the board state
        // before switch_hand_tool receives it.
        const std::string tool = kTools[pick(0, static_cast<int>(std::size(kTools)) - 1)];
        board().current_tool = tool;
        switch_hand_tool(tool);
    }
    void click_grid() { t_.click(grid_point()); }
    // The wire tool from one symbol terminal over a bend to another, so that circuits get joined.
    void wire_between_terminals() {
        const auto& list = model().hand_components;
        // With no symbols there is no terminal to start from, so the wire tool is not chosen
        // either.
        if (list.empty()) return;
        board().current_tool = "导线";
        switch_hand_tool("导线");
        for (int end = 0; end < 2; ++end) {
            // The index is 1-based for at1, and both ends may pick the same symbol.
            const int index = pick(1, static_cast<int>(list.size()));
            const Component& c = at1(list, index);
            const int side = pick(0, 3);
            int dx = 0, dy = 0;
            side_offset(side, dx, dy);
            // Only the second end gets a click three rows below its terminal first, so the wire
            // bends before reaching it.
            if (end == 1) t_.click(BoardTest::at(c.x + dx, c.y + dy + 3));  // a bend below it
            t_.click(BoardTest::at(c.x + dx, c.y + dy));
        }
    }
    void drag() {
        const QPoint from = grid_point();
        QTest::mousePress(t_.front(), Qt::LeftButton, {}, from);
        QPoint p = from;
        // The button stays held over one to four moves of up to 90 px per axis. The release point
        // is the running sum of those moves and can lie far off the board.
        for (int k = pick(1, 4); k > 0; --k) QTest::mouseMove(t_.front(), p += QPoint(pick(-90, 90), pick(-90, 90)));
        QTest::mouseRelease(t_.front(), Qt::LeftButton, {}, p);
    }

    BoardTest& t_;
    std::mt19937 rng_;
};

void check_invariants(unsigned seed, int step) {
    // Every failure carries its seed and step, so a failing run can be replayed from its seed.
    SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step));
    const ModelState& m = model();
    const BoardState& b = board();
    for (const Component& c : m.hand_components) {
        const SymbolRow* row = symbol_row(c.frame_or_shape);
        // This is an ASSERT because row is dereferenced below; a code with no table row ends the
        // check here.
        ASSERT_NE(row, nullptr) << c.id_name << " code " << c.frame_or_shape;
        EXPECT_EQ(c.kind, row->kind) << c.id_name;
        if (c.kind == "开关" || c.kind == "双掷") EXPECT_EQ(c.state, row->state) << c.id_name;
    }
    std::set<int> ids;
    for (const Wire& w : m.hand_wires) {
        EXPECT_TRUE(ids.insert(w.wire_id).second) << "wire id " << w.wire_id << " twice";
        EXPECT_GE(w.points.size(), 2u);
    }
    // The wire being drawn counts as existing only while wire_in_progress is 1, so junctions may
    // name it only then.
    if (b.wire_in_progress == 1) ids.insert(b.wire_being_drawn.wire_id);
    std::set<std::pair<int, int>> places;
    for (const HandJunction& j : m.hand_junctions) {
        // A second insert at the same x, y pair fails, which flags two junctions on one point.
        EXPECT_TRUE(places.insert({j.position.x, j.position.y}).second) << "two junctions at one point";
        for (int id : j.wire_ids) EXPECT_TRUE(ids.count(id)) << "junction names a missing wire " << id;
        for (int id : j.second_ids) EXPECT_TRUE(ids.count(id)) << "junction names a missing wire " << id;
    }
}

TEST_F(BoardTest, SeededRandomGesturesKeepTheDrawingWhole) {
    // The save hook is replaced by one that only returns 1, so Save gestures finish without the
    // usual saving path.
    board_hooks().save_hand_file = [] { return 1; };
    for (unsigned seed : {11u, 23u, 42u}) {
        // Fifty No answers are queued per seed for whatever messages the gestures raise.
        scripted->answers.assign(50, MsgAnswer::No);
        reset_hand_board();
        RandomBoard monkey(*this, seed);
        size_t most_symbols = 0, most_wires = 0;
        for (int step = 0; step < 300; ++step) {
            monkey.act();
            check_invariants(seed, step);
            // Stopping at the first failure keeps one broken step from burying the log in
            // follow-on failures. HasFatalFailure catches the ASSERT inside check_invariants.
            if (HasFatalFailure() || ::testing::Test::HasFailure()) return;
            most_symbols = std::max(most_symbols, model().hand_components.size());
            most_wires = std::max(most_wires, model().hand_wires.size());
        }
        // These are maxima over the run, since undo and deletion may shrink the final counts.
        EXPECT_GE(most_symbols, 3u) << "seed " << seed << " placed too little to test anything";
        EXPECT_GE(most_wires, 1u) << "seed " << seed << " drew no wire";
    }
}

}  // namespace
