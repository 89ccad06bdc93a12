#pragma once
// A real component in the circuit diagram: its standard symbol centred on a point, with its
// label above it.
#include <string>
#include <vector>

#include "diagram/graph/graph_types.h"
#include "model/names/surface.h"
#include "model/records.h"
#include "platform/canvas.h"

// What the symbol choice reads beyond the component itself.
struct DiagramSymbolInputs {
    const std::vector<ThreeTerminalCase>* three_terminal_cases = nullptr;  // null: no records
    Surface diagram_source = Surface::ExperimentArea;
    int multimeter_state = 0;  // selector position of the experiment's multimeter
};

// Draws the symbol of the component entered by entry_terminal, centred on (cx, cy), and its
// label. third_lead and orientation are those the enclosing template chose.
void draw_component_symbol(Canvas& canvas, const std::string& entry_terminal, int cx, int cy, int third_lead,
                           const std::string& orientation, const std::vector<Component>& component_list,
                           const DiagramSymbolInputs& inputs);

// Writes a label with everything from its first digit on as a smaller subscript, in the
// canvas's current font face.
void draw_diagram_label_with_subscript(Canvas& canvas, const std::string& label, int single_byte, int x, int y);
