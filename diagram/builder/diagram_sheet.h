#pragma once
// What the driver draws on the diagram canvas, in order, without a canvas: the elements handed to
// the drawing frame and the driver's own wires, numbers and circles.
#include <string>
#include <vector>

struct DiagramStep {
    enum class Kind { Element, PenWidth, TextColour, Line, Ellipse, Text };
    Kind kind = Kind::Element;
    std::string text;        // Element: the entry terminal; Text: the text written
    int x = 0, y = 0;        // Element: box left and top; Line/Ellipse: first corner; Text: position
    int x2 = 0, y2 = 0;      // Line/Ellipse: second corner; PenWidth/TextColour: x holds the value
    double width = 0.0;      // Element box, pixels
    double height = 0.0;
    int marker_style = 0;    // Element: 0 grey stubs, 1 black circles on the box edge
    bool operator==(const DiagramStep&) const = default;
};

struct DiagramSheet {
    int canvas_width = 0;
    int canvas_height = 0;
    std::vector<DiagramStep> steps;
};

// Floor of a size, a fraction above 0.999999999999 counting as a whole unit.
int floor_size(double value);
