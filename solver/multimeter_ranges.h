#pragma once
// The multimeter's selector positions (its `state`): 1 off, 2–6 ohm ranges, 7–16 voltage
// ranges, 17–20 current ranges. One table for the solver, the multimeter's drawing and the
// face generator in tools/, which prints the labels; header-only so that the generator needs
// nothing else.
#include <array>
#include <cstddef>

#include "model/names/one_based.h"

enum class MultimeterMode { Off, Ohms, Volts, Amps };

struct MultimeterRange {
    MultimeterMode mode = MultimeterMode::Off;
    double full_scale = 0.0;         // volts or amps at full deflection; ohm ranges: the multiplier
    double battery = 0.0;            // ohm ranges: the internal battery in volts
    double internal_resistance = 0.0;// ohm ranges: the meter's own resistance (its mid-scale value)
    const char* label = "";          // as printed around the selector (the current sector is headed "mA")
};

inline constexpr int kMultimeterPositions = 20;
// Mid-scale of the ohm dial: the meter's own resistance on the ×1 range.
inline constexpr double kMultimeterOhmMidScale = 15.0;

inline constexpr std::array<MultimeterRange, kMultimeterPositions> kMultimeterRanges = {{
    {MultimeterMode::Off, 0, 0, 0, "OFF"},
    {MultimeterMode::Ohms, 1, 1.5, kMultimeterOhmMidScale * 1, "×1"},
    {MultimeterMode::Ohms, 10, 1.5, kMultimeterOhmMidScale * 10, "×10"},
    {MultimeterMode::Ohms, 100, 1.5, kMultimeterOhmMidScale * 100, "×100"},
    {MultimeterMode::Ohms, 1000, 1.5, kMultimeterOhmMidScale * 1000, "×1k"},
    {MultimeterMode::Ohms, 10000, 9.0, kMultimeterOhmMidScale * 10000, "×10k"},
    {MultimeterMode::Volts, 0.25, 0, 0, "0.25"},
    {MultimeterMode::Volts, 0.5, 0, 0, "0.5"},
    {MultimeterMode::Volts, 1, 0, 0, "1"},
    {MultimeterMode::Volts, 2.5, 0, 0, "2.5"},
    {MultimeterMode::Volts, 5, 0, 0, "5"},
    {MultimeterMode::Volts, 10, 0, 0, "10"},
    {MultimeterMode::Volts, 25, 0, 0, "25"},
    {MultimeterMode::Volts, 50, 0, 0, "50"},
    {MultimeterMode::Volts, 250, 0, 0, "250"},
    {MultimeterMode::Volts, 500, 0, 0, "500"},
    {MultimeterMode::Amps, 0.005, 0, 0, "5"},
    {MultimeterMode::Amps, 0.05, 0, 0, "50"},
    {MultimeterMode::Amps, 0.5, 0, 0, "500"},
    {MultimeterMode::Amps, 5, 0, 0, "5A"},
}};

// The range of a selector position; any position outside 1..20 is off.
constexpr const MultimeterRange& multimeter_range(int position) {
    if (position < 1 || position > kMultimeterPositions) return kMultimeterRanges[0];
    return at1(kMultimeterRanges, position);
}
