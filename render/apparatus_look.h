#pragma once
// What a component looks like right now, derived from its record and the solver's
// results: the lamp's brightness band, whether a bell rings, the motor's speed band and
// direction, whether the diode glows, where a needle points. The pictures, the hint text
// and the animation timer all read these, so they agree.
#include <string>

#include "model/records.h"

// Lamp bands, by the voltage across the lamp against its rated voltage.
enum class LampBand { kOff, kRed, kDim, kBright, kDazzling, kBurnt, kShorted };
LampBand lamp_band(const Component& c);

// A bell rings from 2/3 of its rated voltage up.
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

// Multimeter selector positions: 1 off, 2..6 the ohm ranges ×1 … ×10k, 7..16 the volt
// ranges, 17..20 the current ranges. Full-scale values of the volt and current ranges:
inline constexpr double kMultimeterVoltRanges[10] = {0.25, 0.5, 1, 2.5, 5, 10, 25, 50, 250, 500};
inline constexpr double kMultimeterAmpRanges[4] = {0.005, 0.05, 0.5, 5};
// Centre of the ohm scale on the ×1 range; each range multiplies it by ten.
inline constexpr double kMultimeterOhmCentre = 15;
inline constexpr double kMultimeterSpan = 90;
// Fraction of full-scale deflection of the multimeter's needle for its selector position.
double multimeter_needle_fraction(const Component& c);
double multimeter_needle_angle(const Component& c);
