#pragma once
// The sample arrow of the arrow page.
#include "platform/canvas.h"

// Type 0: a line with a filled head; type 1: an outlined broad arrow. From (x, y) to (x+dx, y+dy).
void draw_sample_arrow(Canvas& canvas, int type, int colour, int blade, int shaft, int x, int y, int dx, int dy);
