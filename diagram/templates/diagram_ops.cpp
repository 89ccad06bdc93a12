#include "diagram/templates/diagram_ops.h"

std::string describe_diagram_op(const DiagramOp& op) { return {}; }
