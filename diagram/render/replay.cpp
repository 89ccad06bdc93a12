#include "diagram/render/replay.h"

void replay_diagram_ops(Canvas& canvas, const DiagramOps& ops, const DiagramDrawInputs& in) {}
