#pragma once
// The supply "电源1" and the switches wired straight to its poles become one derived element,
// "拟电源1" (code "*"), the first record of the table.
#include "diagram/graph/graph_types.h"

inline const char* const kSupplyGroup = "拟电源1";

void build_supply_group(DiagramGraph& graph);
