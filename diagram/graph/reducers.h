#pragma once
// The series, parallel, bridge and dangling-branch reducers of the circuit graph, in the diagram's
// form: they build derived elements with their sizes in diagram units and leave `resistance` at 0
// (the solver's numbers come from nodal analysis). Each returns 1 when it changed the graph.
#include <vector>

#include "diagram/graph/graph_types.h"

int reduce_series_components(DiagramGraph& graph);
int reduce_parallel_components(DiagramGraph& graph);
int reduce_bridge_components(DiagramGraph& graph);
// Also lists every element it takes out in `floating`.
int prune_dangling_components(DiagramGraph& graph, std::vector<FloatingBranch>& floating);
// The same for an element whose one end is joined and whose other end is alone in a node (what a
// pruned neighbour or a folded group leaves behind), both its ends taken out.
int prune_loose_ended_components(DiagramGraph& graph, std::vector<FloatingBranch>& floating);
