#pragma once
// Gesture state of the experiment canvas that the drawing reads: the wire and the arrow
// being drawn. The editor writes it; the renderer only draws it.
#include <vector>

#include "model/records.h"

struct CanvasState {
    int wire_in_progress = 0;
    std::vector<Point> wire_draft_points;
    int arrow_in_progress = 0;
    int arrow_start_x = 0;
    int arrow_start_y = 0;
    int arrow_end_x = 0;
    int arrow_end_y = 0;
};

CanvasState& canvas_state();
