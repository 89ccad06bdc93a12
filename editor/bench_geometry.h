#pragma once
// The resistance-wire bench as the clip drags see it.
#include "panel/resistance_bench.h"

// Left clip of a new bench.
inline constexpr int kBenchNewLeftClip = 106;
// Clip limits of a drag: the left clip stays at 13 or more and 29 px left of the right one.
inline constexpr int kBenchLeftClipMin = 13;
inline constexpr int kBenchClipGap = 29;

// Length in cm of the bare wire between the clips at offsets left and right.
double compute_bench_wire_length(int left, int right);
