#pragma once
// The picture of an enlarged meter dial: face, scale numbers, needle and zero screw.
#include <QImage>
#include <QString>
#include <QStringList>
#include <string>

#include "model/records.h"

// The face that fits the meter's kind.
std::string dial_face_name(const Component& meter);
// Draws the dial of the meter on `target` (at least the dial's width; its height decides
// whether the zero screw shows). `hover` lights a half of the screw (0 none, 1 left, 2 right).
void draw_dial(QImage& target, const Component& meter, bool with_screw, int hover);
// The six numbers printed on the scale of a meter whose range the user sets, zero first, in
// the unit the face shows (mA, mV, μA, μV for small ranges).
QStringList dial_scale_numbers(const Component& meter);
// Window caption, e.g. "电流表A1（量程0.6A）".
QString dial_caption(const Component& meter);
// Short text of a number for captions and scales: up to 13 significant digits, no trailing zeros.
QString instrument_number_text(double x);
