#pragma once
// The scroll label's two pictures (23 x 24, drawn by the renderer's built-in pictures).
#include <QImage>

// scrolled_down true: the box shows its last entries and the triangle points up.
QImage box_scroll_picture(bool scrolled_down);
