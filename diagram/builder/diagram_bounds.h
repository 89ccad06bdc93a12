#pragma once
// How large a diagram the program draws. Beyond these bounds the build stops and refuses the
// circuit as too large to draw, before any picture is made: a canvas of 16 million pixels is
// 64 MB as the window holds it, and the window keeps the canvas and a copy of its picture.
#include "diagram/graph/graph_types.h"

// Parts joined to the supply (terminal posts left out, the supply counted): the rule loop's passes
// each walk the whole graph, so this keeps a build short whatever the circuit.
inline constexpr int kMaxDiagramMembers = 1000;
// Either side of the canvas, in pixels: the most that painting on a picture takes.
inline constexpr int kMaxDiagramSide = 32767;
inline constexpr long long kMaxDiagramPixels = 16'777'216;

bool canvas_within_bounds(int width, int height);
// False once a derived element alone needs more canvas than the bounds allow: every element is
// drawn, on the main drawing or in the list below it, at least this large.
bool element_within_bounds(const VirtualComponent& element, int unit_width, int unit_height);
