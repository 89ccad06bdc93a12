#include "diagram/symbols/component_symbol.h"

void draw_component_symbol(Canvas&, const std::string&, int, int, int, const std::string&,
                           const std::vector<Component>&, const DiagramSymbolInputs&) {}

void draw_diagram_label_with_subscript(Canvas&, const std::string&, int, int, int) {}
