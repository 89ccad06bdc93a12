#pragma once
// The board's pictures, drawn in code once and kept: the 64 symbol pictures (58 × 58, black
// line art on white, leads on rows or columns 28-29 up to each terminal's edge) and the 15
// pictures of the board's component box (71 × 23).
#include <QImage>

// The picture of a ShapeCode; a null image outside 1-64.
const QImage& hand_shape_picture(int code);
// The box picture of entry 1-15 in box order; a null image otherwise.
const QImage& hand_box_picture(int entry);
// The 15 entries of the board's component box in box order.
const char* hand_box_type(int entry);
inline constexpr int kHandBoxTotal = 15;
