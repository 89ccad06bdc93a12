#pragma once
// What the diagram drawing reads besides the box: the build's lists and the window's choices.
#include <vector>

#include "diagram/graph/graph_types.h"
#include "model/names/surface.h"

struct TemplateTrace;

struct DiagramDrawInputs {
    const NodeList* junction_nodes = nullptr;                     // junction node k is numbered k
    const std::vector<VirtualComponent>* element_table = nullptr;  // derived elements of the build
    int marker_style = 0;                                         // 0 grey stubs, 1 black rings
    const std::vector<ThreeTerminalCase>* three_terminal_cases = nullptr;
    Surface diagram_source = Surface::ExperimentArea;  // which symbol pictures
    int multimeter_state = 0;  // multimeter mode (symbol pictures)
    int power_direction = 0;   // 0: supply's positive pole on the left, 1 on the right
    TemplateTrace* trace = nullptr;  // tests: records which conditions of a template went which way
};
