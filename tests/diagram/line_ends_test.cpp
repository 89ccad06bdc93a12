// Where two black wires end at one point the corner is closed: a line leaves out its end pixel.
#include <gtest/gtest.h>

#include <array>

#include "diagram/templates/draw_primitives.h"
#include "template_scene.h"

// A black, zero-width line whose end meets another line's end is extended by one pixel along its
// own direction: 20 → 21 rightwards, 10 → 9 upwards. Where a line only starts at the point, as at
// a T-join, or where a line is grey or wide, nothing changes.
TEST(LineEnds, TwoWiresEndingAtOnePointCloseTheCorner) {
    struct Case {
        const char* what;
        DiagramOps ops;
        std::vector<std::string> lines;
    };
    // Draws each quadruple as x1, y1, x2, y2 in the default pen.
    const auto wires = [](std::initializer_list<std::array<int, 4>> list) {
        DiagramOps ops;
        for (const auto& l : list) draw_diagram_line(ops, l[0], l[1], l[2], l[3]);
        return ops;
    };
    // The colour is set after the first wire, so only the second wire is grey.
    DiagramOps grey = wires({{0, 10, 20, 10}});
    set_diagram_pen_colour(grey, 0xC0C0C0);
    draw_diagram_line(grey, 20, 0, 20, 10);
    DiagramOps wide = wires({{0, 10, 20, 10}});
    set_diagram_pen_width(wide, 5);
    draw_diagram_line(wide, 20, 0, 20, 10);
    const Case cases[] = {
        {"a corner", wires({{0, 10, 20, 10}, {20, 0, 20, 10}}), {"line 0,10 21,10", "line 20,0 20,10"}},
        {"a corner drawn upwards", wires({{20, 30, 20, 10}, {0, 10, 20, 10}}), {"line 20,30 20,9", "line 0,10 20,10"}},
        {"two wires meeting head on", wires({{0, 10, 20, 10}, {40, 10, 20, 10}}), {"line 0,10 21,10", "line 40,10 20,10"}},
        {"a corner where one wire starts", wires({{0, 10, 20, 10}, {20, 10, 20, 30}}), {"line 0,10 20,10", "line 20,10 20,30"}},
        {"a T-join", wires({{0, 10, 40, 10}, {20, 30, 20, 10}}), {"line 0,10 40,10", "line 20,30 20,10"}},
        {"a grey marker stub", grey, {"line 0,10 20,10", "line 20,0 20,10"}},
        {"a wide line", wide, {"line 0,10 20,10", "line 20,0 20,10"}},
    };
    // Each case is taken by value because close_shared_line_ends changes the operations and the
    // array is const.
    for (Case c : cases) {
        close_shared_line_ends(c.ops);
        EXPECT_EQ(lines(c.ops), c.lines) << c.what;
    }
}
