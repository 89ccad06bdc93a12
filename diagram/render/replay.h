#pragma once
// Replays the diagram drawing's operation list on a platform canvas.
#include "diagram/templates/diagram_ops.h"
#include "diagram/templates/draw_inputs.h"
#include "model/records.h"
#include "platform/canvas.h"

// The drawing's inputs and the parts whose labels and states the symbols show (the Qt-free
// drawing never reads them).
struct DiagramReplayInputs : DiagramDrawInputs {
    const std::vector<Component>* component_list = nullptr;
};

void replay_diagram_ops(Canvas& canvas, const DiagramOps& ops, const DiagramReplayInputs& in);
