#pragma once
// What a component looks like right now, derived from its record and the solver's
// results: the lamp's brightness band, whether a bell rings, the motor's speed band and
// direction, whether the diode glows, where a needle points. The pictures, the hint text
// and the animation timer all read these, so they agree.
#include <array>
#include <string>

#include "model/records.h"
#include "render/instruments/instrument_geometry.h"
#include "solver/meter_range.h"
#include "solver/multimeter_ranges.h"

// Lamp bands: the solver's brightness band, or burnt out (kLampBurnt) or shorted (state -1).
enum class LampBand { kOff, kRed, kDim, kBright, kDazzling, kBurnt, kShorted };
LampBand lamp_band(const Component& c);

// A bell rings from 2/3 of its rated voltage up (the solver decides).
bool bell_ringing(const Component& c);

// Motor: 0 still, 1 slow (up to 1/3 rated voltage), 2 medium (up to 2/3), 3 fast.
int motor_speed_band(const Component& c);
// +1 clockwise (current from the red terminal "∧" to the blue "∨"), -1 anticlockwise, 0 still.
int motor_direction(const Component& c);

// The diode conducts and glows.
bool diode_lit(const Component& c);

// Meters: the quantity shown (in A or V) and its range (meter_range, as the solver checks it).
bool is_meter_kind(const std::string& kind);
bool is_voltmeter_kind(const Component& meter);
double meter_reading(const Component& c);
// The unit a meter's scale is printed in and the factor from A or V to it. The double-range
// meters print A and V; the others a unit that keeps their numbers short: below 0.1 of the
// unit mA or mV, below 1e-4 μA or μV. A reading is shown in its dial's unit.
struct ScaleUnit {
    const char* name;
    double factor;
};
ScaleUnit scale_unit(double range, bool volts);
ScaleUnit meter_scale_unit(const Component& c);

// Needles, on the experiment area and in the instrument windows alike. Angles are screen
// degrees clockwise from 3 o'clock; the zero angle is the record's emf_or_zero_angle. A needle
// stops a little outside its scale at both ends, as a real one does.
inline constexpr double kNeedleMinFraction = -0.04;
inline constexpr double kNeedleMaxFraction = 1.08;
inline constexpr double kMeterSpan = dial_geometry::kSpan;  // zero to full scale
double meter_needle_angle(const Component& c);

// The multimeter's needle by its selector position (ranges as the solver defines them); the
// ohm scale's mid-point is the meter's own resistance, stretched by the ohm-zero knob.
inline constexpr double kMultimeterOhmCentre = kMultimeterOhmMidScale;
inline constexpr double kMultimeterSpan = multimeter_geometry::kSpan;
// How far the ohm-zero knob (its angle is kept in `resistance`) stretches the ohm deflection:
// 1 at its middle angle 90.
double ohm_knob_factor(double knob_angle);
double multimeter_needle_angle(const Component& c);

// The flask's kerosene temperature in °C, held between absolute zero and kFlaskHottestShown.
inline constexpr double kAbsoluteZero = -273.15;
inline constexpr double kFlaskHottestShown = 1000.0;
double flask_temperature(const Component& c);

// The five decade digits of a resistance box set to a value in ohms (rounded to tenths; kept
// within 0..9999.9), thousands first.
std::array<int, 5> resistance_box_digits(double resistance);
