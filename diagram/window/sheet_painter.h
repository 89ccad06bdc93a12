#pragma once
// Draws a planned diagram on a canvas: each element through the drawing frame and its replay,
// the driver's own wires, numbers and circles directly.
#include "diagram/builder/simplified_diagram.h"
#include "platform/canvas.h"

struct DiagramPaintChoices {
    Surface diagram_source = Surface::ExperimentArea;
    int power_direction = 0;
};

void paint_diagram_sheet(Canvas& canvas, const DiagramPlan& plan, const DiagramPaintChoices& choices);
