#pragma once
// Wires of the experiment area drawn once and kept as small pictures: a redraw in which a wire
// has not changed (a solve, a moving needle, the other parts of a drag) copies its picture
// instead of stroking it again, which is most of a redraw's time. Pictures not used in a redraw
// are dropped at the next one, so only the wires on the area are kept.
#include <vector>

#include "model/records.h"
#include "platform/canvas.h"

// Draws the wire as draw_wire_polyline does, from the kept picture when there is one.
void draw_wire_from_cache(Canvas& canvas, const std::vector<Point>& points, int pen_width, int colour);
// Marks the start of a redraw: pictures the previous redraw did not use are dropped.
void begin_wire_layer_redraw();
