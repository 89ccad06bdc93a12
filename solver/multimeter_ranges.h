#pragma once
// The multimeter's selector positions (its `state`): 1 off, 2–6 ohm ranges, 7–16 voltage
// ranges, 17–20 current ranges. Shared by the solver and the multimeter's drawing.

enum class MultimeterMode { Off, Ohms, Volts, Amps };

struct MultimeterRange {
    MultimeterMode mode = MultimeterMode::Off;
    double full_scale = 0.0;         // volts or amps at full deflection; ohm ranges: the multiplier
    double battery = 0.0;            // ohm ranges: the internal battery in volts
    double internal_resistance = 0.0;// ohm ranges: the meter's own resistance (its mid-scale value)
};

inline constexpr int kMultimeterPositions = 20;
// The range of a selector position; any position outside 1..20 is off.
MultimeterRange multimeter_range(int position);
