#pragma once
// The picture of the enlarged multimeter: face, needle, mechanical zero screw, ohm-zero knob
// and range selector.
#include <QImage>

#include "model/records.h"

// Screen angle at which the selector points for position 1..20.
double selector_angle(int position);
// The selector position nearest to the direction of (x, y) from the selector's centre.
int selector_position_towards(double x, double y);
// Screen angle of the ohm-zero knob's index mark for a knob angle (0..180 sweeps 270 degrees).
double ohm_knob_pointer_angle(double knob_angle);
// Draws the multimeter on `target`; `screw_hover` lights a half of the zero screw.
void draw_multimeter(QImage& target, const Component& multimeter, int screw_hover);
