#pragma once
// Replays the diagram drawing's operation list on a platform canvas.
#include "diagram/templates/diagram_ops.h"
#include "diagram/templates/draw_inputs.h"
#include "platform/canvas.h"

void replay_diagram_ops(Canvas& canvas, const DiagramOps& ops, const DiagramDrawInputs& in);
