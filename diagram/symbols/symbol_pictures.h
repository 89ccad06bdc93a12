#pragma once
// The diagram's symbol pictures: 59 line drawings of 34 × 24 pixels, black on white, each
// with the component's leads along row 12 unless its picture says otherwise. Each is written
// as a short stroke text (symbol_strokes.cpp) that one painter turns into the picture.
//
// Stroke text: commands separated by ";", numbers in pixels of the picture:
//   line x1 y1 x2 y2 [x3 y3 …]   a line through the points
//   rect l t r b                 an outline whose edges run along columns l, r and rows t, b
//   plate l t r b                the same box filled
//   circle cx cy r               a circle outline
//   arc cx cy r start span       part of a circle, counter-clockwise from start (degrees, 0 at 3 o'clock)
//   dot x y                      a small filled dot (a pivot or contact)
//   arrow x1 y1 x2 y2 [head]     a line with a filled head at (x2, y2), head pixels long (4)
//   triangle x1 y1 x2 y2 x3 y3   a filled triangle
//   plus x y / minus x y         a small sign centred on (x, y)
//   text x y T                   the letter(s) T centred on (x, y)
//   mirror n                     picture n turned left to right (the only command of its text)
#include <QImage>
#include <string>

inline constexpr int kSymbolWidth = 34;
inline constexpr int kSymbolHeight = 24;
inline constexpr int kDiagramSymbolCount = 59;

// The picture at a position 0..58, made at first use; a null image for any other position.
const QImage& diagram_symbol_picture(int index);

// The stroke text of a picture position 0..58.
const std::string& diagram_symbol_strokes(int index);

// Paints a stroke text on a white 34 × 24 picture. A "mirror n" text is refused here:
// mirrors are made by diagram_symbol_picture. Throws std::invalid_argument naming the
// command for an unknown command or a wrong count of numbers.
QImage paint_symbol_strokes(const std::string& strokes);
