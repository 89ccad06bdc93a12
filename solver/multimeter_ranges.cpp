/*
 * Looks up the multimeter's range for a selector position in a fixed 20-row table, one row per
 * position in order.
 */
#include "solver/multimeter_ranges.h"

#include <array>
#include <cstddef>

namespace {
// Mid-scale of the ohm dial: the meter's own resistance on the ×1 range.
constexpr double kOhmMidScale = 15.0;

// Row k belongs to position k + 1. On ohm rows the internal resistance is 15 times the multiplier,
// so ×100 gives 1500 Ω at mid-scale. Only ×10k uses the 9 V battery.
constexpr std::array<MultimeterRange, kMultimeterPositions> kRanges = {{
    {MultimeterMode::Off, 0, 0, 0},
    {MultimeterMode::Ohms, 1, 1.5, kOhmMidScale * 1},
    {MultimeterMode::Ohms, 10, 1.5, kOhmMidScale * 10},
    {MultimeterMode::Ohms, 100, 1.5, kOhmMidScale * 100},
    {MultimeterMode::Ohms, 1000, 1.5, kOhmMidScale * 1000},
    {MultimeterMode::Ohms, 10000, 9.0, kOhmMidScale * 10000},
    {MultimeterMode::Volts, 0.25, 0, 0},
    {MultimeterMode::Volts, 0.5, 0, 0},
    {MultimeterMode::Volts, 1, 0, 0},
    {MultimeterMode::Volts, 2.5, 0, 0},
    {MultimeterMode::Volts, 5, 0, 0},
    {MultimeterMode::Volts, 10, 0, 0},
    {MultimeterMode::Volts, 25, 0, 0},
    {MultimeterMode::Volts, 50, 0, 0},
    {MultimeterMode::Volts, 250, 0, 0},
    {MultimeterMode::Volts, 500, 0, 0},
    {MultimeterMode::Amps, 0.005, 0, 0},
    {MultimeterMode::Amps, 0.05, 0, 0},
    {MultimeterMode::Amps, 0.5, 0, 0},
    {MultimeterMode::Amps, 5, 0, 0},
}};
}  // namespace

MultimeterRange multimeter_range(int position) {
    // Any position outside 1..20, including 0 and negatives, yields a default range: Off with
    // every value zero.
    if (position < 1 || position > kMultimeterPositions) return {};
    // This shifts to zero-based; for example, position 7 reads index 6, the 0.25 V range.
    return kRanges[static_cast<std::size_t>(position - 1)];
}
