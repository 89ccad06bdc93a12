#pragma once
// Gesture and tool state of the experiment canvas that only the editor reads and writes:
// what a press grabbed, the copies a drag is computed from, the note being typed.
// The wire and the arrow being drawn live in canvas_state() because the renderer draws them.
#include <string>
#include <vector>

#include "model/records.h"

struct EditorState {
    // Note entry.
    int annotation_typing = 0;  // the box's size is panel_state().note_box_width/height

    // Wire being drawn (its points are canvas_state().wire_draft_points).
    std::string wire_start_terminal;

    // Drag state set by a left press and cleared by the release.
    int drag_in_progress = 0;
    int drag_moved = 0;
    int dragged_arrow_index = 0;
    int dragged_annotation_index = 0;
    Point grab_offset;
    int held_probe = 0;
    int dragged_item_index = 0;
    int wire_drag_active = 0;
    int dragged_wire_end = 0;
    int dragged_wire_end_flag = 0;
    std::vector<Point> dragged_wire_points;
    int slider_drag_active = 0;
    int left_clip_drag_active = 0;
    int right_clip_drag_active = 0;
    int drag_start_value = 0;
    int component_drag_active = 0;
    int probe_lift_pending = 0;

    // Pan: the four lists as they were at the press.
    std::vector<Component> pan_snapshot_components;
    std::vector<Wire> pan_snapshot_wires;
    std::vector<Annotation> pan_snapshot_annotations;
    std::vector<Arrow> pan_snapshot_arrows;

    // Wires that follow a moving terminal.
    std::vector<AttachedWire> wires_at_terminal_a;
    std::vector<AttachedWire> wires_at_terminal_b;
    std::vector<AttachedWire> wires_dangling_at_terminal;

    int delete_press_hit = 0;
    int right_press_handled = 0;
    int last_pointer_x = 0;
    int last_pointer_y = 0;
};

EditorState& editor();
// Back to the start-up state (tests; a new experiment).
void reset_editor_state();
