#pragma once
// Where the needles of the enlarged instruments stand, from the solver's readings.
// Angles are screen degrees clockwise from 3 o'clock (see instrument_geometry.h).
#include "model/records.h"

// A needle never leaves the stops: a little below zero and a little past full scale.
inline constexpr double kNeedleMinFraction = -0.04;
inline constexpr double kNeedleMaxFraction = 1.08;

bool is_voltmeter_kind(const Component& meter);
// Full scale of a meter dial in amperes or volts: the selected range of a double-range meter
// (state 1 the small range 0.6 A / 3 V, else 3 A / 15 V), the range field of the others.
double dial_range(const Component& meter);
// Needle of an ammeter, voltmeter or galvanometer: its zero angle plus the reading's share of
// the sweep, as on the experiment area.
double dial_needle_angle(const Component& meter);

// How far the ohm-zero knob stretches the ohm deflection: 1 at its middle angle 90.
double ohm_knob_factor(double knob_angle);
// Needle of the multimeter for its selector position (`state`) and readings.
double multimeter_dial_angle(const Component& multimeter);
