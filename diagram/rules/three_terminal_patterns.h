#pragma once
// The pattern rules around one three-terminal element and around pairs of them. Each takes the
// graph, the table of derived elements and the element counter, all in and out, and returns 1
// when it built at least one derived element.
#include <vector>

#include "diagram/graph/graph_types.h"

int reduce_single_three_terminal_patterns(NodeList& nodes, std::vector<VirtualComponent>& table, int& counter);
int reduce_paired_three_terminal_patterns(NodeList& nodes, std::vector<VirtualComponent>& table, int& counter);
