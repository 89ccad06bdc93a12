#pragma once
// Apparatus pictures, drawn in code to the geometry table's sizes and terminal anchors.
#include <QImage>
#include <QPainter>
#include <QPointF>

#include "model/records.h"

// Pictures are cached with this margin on every side, so that a terminal post centred on
// the picture's edge (the dry cells, the rheostat) is drawn whole.
inline constexpr int kPictureMargin = 16;

// Paints component c's picture with its origin at (0, 0) of the painter.
void paint_apparatus(QPainter& p, const Component& c);
// The cached picture of c in its present look: draw it at (x - kPictureMargin, y - kPictureMargin).
// The reference stays valid until the next call.
// A null image for a kind without a picture.
const QImage& apparatus_image(const Component& c);
// Everything c's picture depends on, in a few characters; values that move smoothly are
// quantised to what a pixel can show. Equal keys draw equal pictures.
QString apparatus_look_key(const Component& c);
// What is drawn in area coordinates beyond the picture: the multimeter's test leads and
// the flask's thermometer callout.
void paint_apparatus_extras(QPainter& p, const Component& c);
// The box in area coordinates that holds all paint_apparatus_extras draws; empty for none.
QRect apparatus_extras_bounds(const Component& c);

// One painter per kind, each in its own file.
void paint_supply(QPainter& p, const Component& c);
void paint_switch(QPainter& p, const Component& c);
void paint_double_throw(QPainter& p, const Component& c);
void paint_lamp(QPainter& p, const Component& c);
void paint_bell(QPainter& p, const Component& c);
void paint_resistor(QPainter& p, const Component& c);
void paint_resistance_box(QPainter& p, const Component& c);
// Centre of decade knob i (0 thousands … 4 tenths) on the resistance box's picture: the
// window's knob places scaled onto the picture, so both show the decades in the same places.
QPointF resistance_box_picture_knob(int i);
void paint_rheostat(QPainter& p, const Component& c);
void paint_motor(QPainter& p, const Component& c);
void paint_meter(QPainter& p, const Component& c);
void paint_multimeter(QPainter& p, const Component& c);
void paint_multimeter_leads(QPainter& p, const Component& c);
QRectF multimeter_leads_bounds(const Component& c);
void paint_diode(QPainter& p, const Component& c);
void paint_terminal_post(QPainter& p, const Component& c);
void paint_bench(QPainter& p, const Component& c);
void paint_flask(QPainter& p, const Component& c);
void paint_flask_callout(QPainter& p, const Component& c);
QRectF flask_callout_bounds(const Component& c);
