#pragma once
// Gesture and tool state of the experiment canvas that only the editor reads and writes:
// what a press grabbed, the copies a drag is computed from, the note being typed.
// The wire and the arrow being drawn live in canvas_state() because the renderer draws them.
#include <string>
#include <variant>
#include <vector>

#include "editor/attached_wires.h"
#include "model/records.h"

// What a left press began, from the press to its release, one value at a time. Every move
// recomputes the dragged thing from the press point (canvas_state().arrow_start_x/y) and from
// what the press kept here, never from the last move.
namespace editor_gesture {
struct None {};
// Arrow tool: the moves draw a new arrow from the press point.
struct NewArrow {};
// The slider of the rheostat components[current_component]; its position at the press.
struct Slider {
    int drag_start_value = 0;
};
// A clip of the resistance-wire bench components[current_component]: its offset at the press,
// the wires at its terminal, and whether the next step still has to lift test leads off it.
struct Clip {
    bool left = true;
    int drag_start_value = 0;
    AttachedWires attached;
    bool probe_lift_pending = true;
};
// An arrow or note (1-based) grabbed at press point minus its corner.
struct ArrowMove {
    int dragged_arrow_index = 0;
    Point grab_offset;
};
struct NoteMove {
    int dragged_annotation_index = 0;
    Point grab_offset;
};
// The body of components[current_component], with the wires that follow it.
struct ComponentMove {
    Point grab_offset;
    AttachedWires attached;
    bool probe_lift_pending = true;
};
// The four lists as a select press found them: a pan writes them plus the pointer's displacement.
struct PanSnapshot {
    std::vector<Component> pan_snapshot_components;
    std::vector<Wire> pan_snapshot_wires;
    std::vector<Annotation> pan_snapshot_annotations;
    std::vector<Arrow> pan_snapshot_arrows;
};
// A free end of the chosen wire (EditorState::dragged_item_index) and its points at the press.
// A right press lets go of the wire; the drag then pans as a press on blank space would.
struct WireEnd {
    std::vector<Point> dragged_wire_points;
    PanSnapshot pan;
};
// Point number dragged_wire_end of the chosen wire; the flag is set once a move has dragged it.
struct BendPoint {
    int dragged_wire_end = 0;
    std::vector<Point> dragged_wire_points;
    bool dragged_wire_end_flag = false;
    PanSnapshot pan;
};
// A select press that grabbed nothing moves the whole drawing.
struct Pan {
    PanSnapshot pan;
};
}  // namespace editor_gesture

using EditorGesture =
    std::variant<editor_gesture::None, editor_gesture::NewArrow, editor_gesture::Slider, editor_gesture::Clip,
                 editor_gesture::ArrowMove, editor_gesture::NoteMove, editor_gesture::ComponentMove,
                 editor_gesture::WireEnd, editor_gesture::BendPoint, editor_gesture::Pan>;

struct EditorState {
    // Note entry.
    int annotation_typing = 0;  // the box's size is panel_state().note_box_width/height

    // Wire being drawn (its points are canvas_state().wire_draft_points).
    std::string wire_start_terminal;

    // Set by every left press, taken by its release.
    EditorGesture gesture;
    // The last move left the dragged thing away from where the press found it; the release
    // pushes an undo snapshot then. It outlives a cancelled drag, whose move still counts.
    int drag_moved = 0;

    // Outlive the gesture: the wire chosen by a select press (1-based, 0 none), whose ends
    // and points a later press grabs; the test lead (1 or 2) picked up, until the next select
    // press puts it down.
    int dragged_item_index = 0;
    int held_probe = 0;

    int delete_press_hit = 0;
    int right_press_handled = 0;
    int last_pointer_x = 0;
    int last_pointer_y = 0;
};

EditorState& editor();
// Back to the start-up state (tests; a new experiment).
void reset_editor_state();
// A release's undo step: one snapshot when drag_moved, which it clears.
void push_undo_if_drag_moved();
