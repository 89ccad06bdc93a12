#pragma once
// The two layouts of a reduced circuit: the reduced element above the supply group (series), or the
// supply group alone; both list the floating branches below.
#include <vector>

#include "diagram/builder/diagram_sheet.h"
#include "diagram/graph/graph_types.h"

struct LayoutInputs {
    const NodeList* reduced = nullptr;                    // at most two nodes
    const std::vector<VirtualComponent>* table = nullptr;
    const std::vector<FloatingBranch>* floating = nullptr;  // in list order (already reversed)
    int power_direction = 0;                              // 0: entered from "拟电源1∧", 1: from "拟电源1∨"
    int unit_width = 96;
    int unit_height = 56;
};

// False when the two nodes left do not join the supply's ends through one element: nothing can
// be drawn.
bool lay_out_diagram(const LayoutInputs& in, DiagramSheet& sheet);
