// The left release ends whatever the press began: a new arrow is stored, a dragged free wire
// end is dropped (wire_end_drop.h), and a drag that moved something leaves one undo snapshot.
#include <utility>

#include "editor/canvas_handlers.h"
#include "editor/editor_state.h"
#include "editor/wire_end_drop.h"
#include "model/canvas_state.h"
#include "model/model_state.h"
#include "model/undo_snapshot.h"
#include "render/experiment_area.h"

namespace {
struct Release {
    int x, y;
    void operator()(const editor_gesture::WireEnd&) const { end_wire_end_drag(x, y); }
    void operator()(const editor_gesture::BendPoint& b) const {
        // A bend point pressed and released unmoved leaves its wire chosen for the next press.
        if (b.dragged_wire_end_flag) editor().dragged_item_index = 0;
        push_undo_if_drag_moved();
    }
    template <class Other>
    void operator()(const Other&) const { push_undo_if_drag_moved(); }
};
}  // namespace

void add_arrow(int end_x, int end_y) {
    ModelState& m = model();
    CanvasState& cs = canvas_state();
    Arrow a;
    a.arrow_type = m.arrow_type;
    a.colour = m.current_colour;
    a.blade_length = m.arrow_blade_length;
    a.shaft_width = m.arrow_shaft_width;
    a.x = cs.arrow_start_x;
    a.y = cs.arrow_start_y;
    a.dx = end_x - cs.arrow_start_x;
    a.dy = end_y - cs.arrow_start_y;
    m.arrows.push_back(a);
    cs.arrow_start_x = cs.arrow_start_y = cs.arrow_end_x = cs.arrow_end_y = 0;
    push_undo_snapshot();
}

void handle_canvas_left_release(int x, int y, int) {
    CanvasState& cs = canvas_state();
    // Taken first, so that no drag outlives its release, whatever the ending calls.
    const EditorGesture ended = std::exchange(editor().gesture, editor_gesture::None{});
    if (cs.arrow_in_progress == 1) {
        cs.arrow_in_progress = 0;
        add_arrow(x, y);
    } else {
        std::visit(Release{x, y}, ended);
    }
    redraw_after_drag();
}
