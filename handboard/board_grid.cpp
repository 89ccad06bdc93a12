/*
 * Lays the board grid out for a canvas size and maps pointer pixels to grid points and to the
 * symbols, notes and arrows of the model's hand drawing. compute_hand_grid writes rows, columns
 * and origin into board(). The other functions read those values through grid_px and grid_py, so
 * it must run again whenever the canvas size or the steps change.
 */
#include "handboard/board_grid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "handboard/board_state.h"
#include "model/model_state.h"

namespace {

// Fits an even number of steps into the extent less a margin on each side, then centres them. For
// example, extent 502, step 30 and margin 10 give 482 / 30 = 16 steps and origin 10 + (482 − 480)
// / 2 = 11.
void one_axis(int extent, int step, int margin, int& count, int& origin) {
    count = (extent - 2 * margin) / step;
    if (count % 2 != 0) count -= 1;
    // A margin too wide for the extent can drive the count negative; it is held at 0.
    if (count < 0) count = 0;
    origin = margin + (extent - 2 * margin - step * count) / 2;
}

}  // namespace

void compute_hand_grid(int canvas_width, int canvas_height) {
    BoardState& b = board();
    one_axis(canvas_height, b.row_step, b.grid_margin, b.grid_rows, b.grid_top);
    one_axis(canvas_width, b.col_step, b.grid_margin, b.grid_cols, b.grid_left);
}

int grid_px(int c) { return board().grid_left + board().col_step * c; }
int grid_py(int r) { return board().grid_top + board().row_step * r; }

bool snap_to_hand_grid(int x, int y, Point& p) {
    const BoardState& b = board();
    int col = -1, row = -1;
    // Columns are tried from 0 and the first one within reach wins. With origin 11 and step 30, x
    // = 50 falls in 26..56 and gives column 1. Columns accept x up to and including 15 px past the
    // line. Rows below accept y only up to, not including, 15 px past theirs.
    for (int c = 0; c <= b.grid_cols && col < 0; ++c)
        if (grid_px(c) - 15 <= x && x <= grid_px(c) + 15) col = c;
    for (int r = 0; r <= b.grid_rows && row < 0; ++r)
        if (grid_py(r) - 15 <= y && y < grid_py(r) + 15) row = r;
    if (col < 0 || row < 0) return false;
    p = {col, row};
    return true;
}

Point symbol_cell_for_point(Point centre) {
    const BoardState& b = board();
    // Clamps centre − 1 so that a symbol two cells wide and tall stays on the grid. On a 16-column
    // grid, centre x 0 gives column 0 and centre x 16 gives column 14.
    return {std::clamp(centre.x - 1, 0, std::max(0, b.grid_cols - 2)),
            std::clamp(centre.y - 1, 0, std::max(0, b.grid_rows - 2))};
}

int hit_test_hand_symbol(int x, int y, int skip_index) {
    const auto& list = model().hand_components;
    for (size_t i = 0; i < list.size(); ++i) {
        // skip_index lets a dragged symbol be ignored. Otherwise the first symbol in list order
        // whose box left + 2 .. left + 57 contains the point wins.
        if (static_cast<int>(i) + 1 == skip_index) continue;
        const int left = grid_px(list[i].x), top = grid_py(list[i].y);
        if (left + 2 <= x && x <= left + 57 && top + 2 <= y && y <= top + 57) return static_cast<int>(i) + 1;
    }
    return 0;
}

int hit_test_hand_note(int x, int y) {
    const auto& list = model().hand_annotations;
    // Searched from the last note back, so the most recently added of overlapping notes wins.
    // Strict comparisons leave the box edges out.
    for (size_t i = list.size(); i > 0; --i) {
        const Annotation& a = list[i - 1];
        const int left = board().grid_left + a.x, top = board().grid_top + a.y;
        if (left < x && x < left + a.width && top < y && y < top + a.height) return static_cast<int>(i);
    }
    return 0;
}

int hit_test_hand_arrow(int x, int y) {
    const auto& list = model().hand_arrows;
    for (size_t i = 0; i < list.size(); ++i) {
        const Arrow& a = list[i];
        // Arrow starts are stored relative to the grid origin, and dx, dy reach to the tip.
        const int sx = board().grid_left + a.x, sy = board().grid_top + a.y;
        const auto near = [&](int px, int py) {
            const long long ddx = x - px, ddy = y - py;
            // Within 10 px, compared squared in long long.
            return ddx * ddx + ddy * ddy <= 100;
        };
        if (near(sx, sy) || near(sx + a.dx, sy + a.dy)) return static_cast<int>(i) + 1;
        const int length = static_cast<int>(std::sqrt(double(a.dx) * a.dx + double(a.dy) * a.dy));
        // Samples the shaft about every 7 px. Length 70 gives n = 9 points at j / 9 along it, the
        // last being the tip. Below 14 px n is 0, the loop is skipped and only the two ends count,
        // so the division by n never runs with n zero.
        const int n = std::max(0, length / 7 - 1);
        for (int j = 1; j <= n; ++j)
            if (near(static_cast<int>(sx + double(a.dx) / n * j), static_cast<int>(sy + double(a.dy) / n * j)))
                return static_cast<int>(i) + 1;
    }
    return 0;
}

int find_hand_symbol_by_name(const std::string& id_name) {
    const auto& list = model().hand_components;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].id_name == id_name) return static_cast<int>(i) + 1;
    return 0;
}

int is_hand_board_empty() {
    const ModelState& m = model();
    // Returns 1 only when all five lists are empty, as an int rather than a bool.
    return m.hand_components.empty() && m.hand_wires.empty() && m.hand_junctions.empty() &&
                   m.hand_annotations.empty() && m.hand_arrows.empty()
               ? 1
               : 0;
}
