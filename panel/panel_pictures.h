#pragma once
// Pictures the panel shows: the tick and question mark of the show/hide-values box, the colour
// strips and the scroll triangles. They are the registered built-in pictures.
#include <QImage>

QImage tick_picture();
QImage question_picture();
// The colour strip of the small (130 x 24) or large (195 x 36) panel.
QImage colour_strip_picture(int large);
// 23 x 24 white triangles on the component box's grey-green.
QImage scroll_triangle_picture(bool pointing_up);
