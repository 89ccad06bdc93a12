#pragma once
// The supply "电源1" and the switches wired straight to its poles become one derived element,
// kSupplyGroup (code "*"), the first record of the table.
#include "diagram/graph/graph_types.h"

void build_supply_group(DiagramGraph& graph);
