#pragma once
// A part dragged as the pointer-move handler drags it in the program.
#include <benchmark/benchmark.h>

#include "editor/canvas_handlers.h"
#include "model/canvas_state.h"

// Presses at (x, y) on a part, makes the first move (the probe lift), then one move an iteration,
// and lets go. The editor's hooks must be installed, as in the program.
inline void drag_part(benchmark::State& state, int x, int y) {
    handle_canvas_left_press(x, y);
    const int x0 = canvas_state().arrow_start_x, y0 = canvas_state().arrow_start_y;
    handle_canvas_mouse_move(x0 + 1, y0 + 1, 0);
    int step = 0;
    for (auto _ : state) {
        ++step;
        handle_canvas_mouse_move(x0 + step % 40, y0 + step % 25, 0);
    }
    handle_canvas_left_release(x0, y0, 0);
}
