/*
 * Ends the wire being drawn on the experiment area, either discarding the draft or turning it into
 * a stored wire. finish_wire appends the end point, thins the draft points into the new wire,
 * colours it with current_colour and adds it to the model. It then solves the circuit and pushes
 * an undo snapshot.
 */
#include "editor/wire_finish.h"

#include "editor/editor_state.h"
#include "editor/wire_queries.h"
#include "model/wire_smoothing.h"
#include "editor/wiring_state.h"
#include "model/canvas_state.h"
#include "model/model_state.h"
#include "model/undo_snapshot.h"
#include "render/experiment_area.h"
#include "render/solve.h"

void cancel_wire() {
    CanvasState& cs = canvas_state();
    cs.wire_in_progress = 0;
    cs.wire_draft_points.clear();
    editor().wire_start_terminal.clear();
    render_experiment_area(AreaCompose::RedrawOnly);
    refresh_wiring_dependent_state();
}

void finish_wire(const std::string& end_terminal, int x, int y) {
    CanvasState& cs = canvas_state();
    const std::string& start = editor().wire_start_terminal;
    // Two free ends ("" and "") count as equal and cancel. A join counts as repeated in either
    // direction: when A–B exists, a new B–A is refused.
    if (end_terminal == start || is_duplicate_join(start, end_terminal) == 1) {
        cancel_wire();
        return;
    }
    cs.wire_draft_points.push_back({x, y});
    Wire w;
    thin_wire_points(cs.wire_draft_points, w.points);
    w.colour = model().current_colour;
    w.from_terminal = start;
    w.to_terminal = end_terminal;
    model().wires.push_back(std::move(w));
    cs.wire_draft_points.clear();
    solve_circuit();
    push_undo_snapshot();
}
