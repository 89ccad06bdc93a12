#pragma once
// The pattern rules around one three-terminal element and around pairs of them. Each rewrites the
// graph record (nodes, table of derived elements, counter) and returns 1 when it built at least
// one derived element.
#include "diagram/graph/graph_types.h"

int reduce_single_three_terminal_patterns(DiagramGraph& graph);
int reduce_paired_three_terminal_patterns(DiagramGraph& graph);
