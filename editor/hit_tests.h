#pragma once
// What lies under the pointer on the experiment area. Apparatus boxes come from the
// apparatus geometry table that the pictures are drawn from.
#include <string>

#include "editor/editor_state.h"

// 1 when (px, py) lies in a terminal box of components[index]; then name, anchor and, for
// double-range meters only, the range slot are written.
int hit_test_terminal(int index, int px, int py, std::string& name, int& anchor_x, int& anchor_y, int& slot);
int hit_test_component_body(int index, int px, int py);
int is_experiment_area_empty();
// 1-based index of the first arrow hit, else 0.
int hit_test_arrow(int px, int py);
// 1-based index of the topmost note hit (the box is strict), else 0.
int hit_test_annotation(int px, int py);
// 1 or 2 for the handle of test lead 1 or 2 of the multimeter components[index], else 0.
int hit_test_probe(int index, int px, int py);
// What a select press did to the wires: the wire chosen afterwards (0 none) and the drag it
// began, a WireEnd, a BendPoint or none.
struct WirePick {
    int chosen_wire = 0;
    EditorGesture grabbed;
};
// A first press on a wire chooses it; a later press at one of its ends or bend points grabs
// that end or point. chosen_wire is the wire chosen by the previous press (dragged_item_index).
WirePick pick_wire_end(int px, int py, int chosen_wire);
