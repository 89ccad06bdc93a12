#pragma once
// The diagram's globals: what the window, the driver and the drawing share between builds.
#include <QImage>
#include <functional>
#include <vector>

#include "diagram/graph/graph_types.h"
#include "model/drawing.h"

struct DiagramState {
    Surface diagram_source = Surface::ExperimentArea;
    int diagram_window_valid = 0;   // 1 while the window shows a generated diagram
    int power_direction = 0;        // 0 positive pole on the left ("左侧"), 1 on the right ("右侧")
    int diagram_unit_width = 96;    // pixels per diagram unit
    int diagram_unit_height = 56;
    int diagram_window_was_minimised = 0;
    QImage diagram_picture;         // the canvas picture of the last build
    std::vector<ThreeTerminalCase> three_terminal_cases;
};

DiagramState& diagram_state();
void reset_diagram_state();

// Routines of the frame above that the window calls; the frame fills them at start-up.
struct DiagramHooks {
    // The frame's picture export: save dialog, write, offer to show (3 = the diagram canvas).
    std::function<void(int which)> save_canvas_picture;
};

DiagramHooks& diagram_hooks();
