#include "diagram/templates/draw_element.h"

void draw_diagram_element(DiagramOps& out, const DiagramDrawInputs& in, const std::string& entry_terminal,
                          int x, int y, double width, double height, int third_lead,
                          const std::string& orientation) {}
