#pragma once
// The branches that hang at one end only, listed below the diagram, and the junction nodes that
// number the points where they hung.
#include <vector>

#include "diagram/graph/graph_types.h"

// Copies of the records appended to out, the last record first.
void reverse_record_list(const std::vector<FloatingBranch>& records, std::vector<FloatingBranch>& out);
// For each record, a copy of the first net holding the real terminal its end stands for. A record
// whose end resolves to no net gets an empty node, so that node k always belongs to record k.
void collect_nodes_of_resolved_ends(const std::vector<FloatingBranch>& records, const NodeList& nets,
                                    const std::vector<VirtualComponent>& table, NodeList& out);
// 1 when some node holds a supply-group end alone.
int supply_end_left_open(const NodeList& nodes);
