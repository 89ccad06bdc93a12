#pragma once
// Draws one element of the reduced circuit into a box: a real component as a leaf (leads,
// third lead, symbol, junction markers), a derived element by the template of its code.
// The box keeps its exact left and top: only what is drawn is rounded to pixels, so a member's
// far edge and centre fall on the same pixels as the rails and rows its template draws to them.
#include <string>

#include "diagram/templates/diagram_ops.h"
#include "diagram/templates/draw_inputs.h"

void draw_diagram_element(DiagramOps& out, const DiagramDrawInputs& in, const std::string& entry_terminal,
                          double x, double y, double width, double height, int third_lead = 0,
                          const std::string& orientation = {});
