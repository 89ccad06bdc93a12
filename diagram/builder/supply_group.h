#pragma once
// The supply and the switches wired straight to its poles become one derived element,
// kSupplyGroup (code "*"), the first record of the table.
#include <string>
#include <vector>

#include "diagram/graph/graph_types.h"
#include "model/records.h"

// The identifier of the supply the diagram is drawn from: "电源1" as the editors name their one
// supply, else the first supply listed (a drawing made elsewhere may number it otherwise), or ""
// when the drawing has none. Any other supply is drawn as a part of the circuit.
std::string diagram_supply(const std::vector<Component>& components);

void build_supply_group(DiagramGraph& graph, const std::string& supply);
