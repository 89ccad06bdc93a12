#pragma once
// Wires of the experiment area drawn once and kept as small pictures: a redraw in which a wire
// has not changed (a solve, a moving needle, the other parts of a drag) copies its picture
// instead of stroking it again, which is most of a redraw's time. Pictures not used in a redraw
// are dropped at the next one, so only the wires on the area are kept.
//
// A kept picture holds only the part of its wire that the canvas shows, and all of them together
// hold at most kKeptWirePixels: a wire read from a file may run a million pixels off the area,
// and a file may hold thousands of wires across it. A wire that would pass that bound is stroked
// on the canvas directly, as thin wires always are.
#include <cstdint>
#include <vector>

#include "model/records.h"
#include "platform/canvas.h"

inline constexpr std::int64_t kKeptWirePixels = 16'777'216;

// Draws the wire as draw_wire_polyline does, from the kept picture when there is one.
void draw_wire_from_cache(Canvas& canvas, const std::vector<Point>& points, int pen_width, int colour);
// Marks the start of a redraw: pictures the previous redraw did not use are dropped.
void begin_wire_layer_redraw();
