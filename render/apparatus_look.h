#pragma once
// What a component looks like right now, derived from its record and the solver's
// results: the lamp's brightness band, whether a bell rings, the motor's speed band and
// direction, whether the diode glows, where a needle points. The pictures, the hint text
// and the animation timer all read these, so they agree.
#include <string>

#include "model/records.h"

// Lamp bands: the solver's brightness band, or burnt out (state 7) or shorted (state -1).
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

// Meters: the quantity shown, its range and unit ("A" or "V").
bool is_meter_kind(const std::string& kind);
double meter_reading(const Component& c);
double meter_range(const Component& c);
const char* meter_unit(const Component& c);
// Needle angle in degrees, clockwise on screen from the 3 o'clock direction; the zero
// angle is the record's emf_or_zero_angle, full scale lies kMeterSpan further. The
// needle stops a little outside the scale at both ends, as a real one does.
inline constexpr double kMeterSpan = 78.4;
double meter_needle_angle(const Component& c);

// The flask's kerosene temperature in °C.
double flask_temperature(const Component& c);

// The multimeter's needle by its selector position (ranges as the solver defines them);
// the ohm scale's mid-point is the meter's own resistance.
inline constexpr double kMultimeterOhmCentre = 15;
inline constexpr double kMultimeterSpan = 90;
// Fraction of full-scale deflection of the multimeter's needle for its selector position.
double multimeter_needle_fraction(const Component& c);
double multimeter_needle_angle(const Component& c);
