#pragma once
// Pictures of the resistance-box window: the panel and the ten knob pictures, one per digit
// standing under the panel's marker.
#include <QImage>
#include <vector>

// 100 × 100 pictures with a transparent surround; picture d shows digit d at the top.
std::vector<QImage> make_resistance_box_knob_pictures();
// The panel behind the knobs: markers, multipliers, name plate and terminals.
QImage make_resistance_box_panel();
