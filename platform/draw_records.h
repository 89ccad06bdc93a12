#pragma once
// The point and the font record that canvases draw with and the drawings store.
#include <string>

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Font {
    int angle = 0;
    int bold = 0;
    int italic = 0;
    int underline = 0;
    int strikeout = 0;
    int size = 9;
    std::string face_name = "宋体";
    bool operator==(const Font&) const = default;
};
