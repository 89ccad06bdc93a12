#pragma once
// Draws one element of the reduced circuit into a box: a real component as a leaf (leads,
// third lead, symbol, junction markers), a derived element by the template of its code.
#include <string>

#include "diagram/templates/diagram_ops.h"
#include "diagram/templates/draw_inputs.h"

void draw_diagram_element(DiagramOps& out, const DiagramDrawInputs& in, const std::string& entry_terminal,
                          int x, int y, double width, double height, int third_lead = 0,
                          const std::string& orientation = {});
