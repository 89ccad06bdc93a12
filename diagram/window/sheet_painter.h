#pragma once
// Draws a planned diagram on a canvas: each element through the drawing frame, the driver's own
// wires, numbers and circles between them, as one operation list replayed on the canvas.
#include "diagram/builder/simplified_diagram.h"
#include "diagram/templates/diagram_ops.h"
#include "platform/canvas.h"

struct DiagramPaintChoices {
    Surface diagram_source = Surface::ExperimentArea;
    int power_direction = 0;
};

// The whole sheet as the canvas receives it (what the painting replays, and what a reader of
// the drawing reads back).
DiagramOps diagram_sheet_ops(const DiagramPlan& plan, const DiagramPaintChoices& choices);
void paint_diagram_sheet(Canvas& canvas, const DiagramPlan& plan, const DiagramPaintChoices& choices);
