#pragma once
// The series, parallel, bridge and dangling-branch reducers of the circuit graph. Mode 4 is the
// diagram's mode, the only one the program uses: it builds derived elements with their sizes in
// diagram units and leaves `resistance` at 0 (the solver's numbers come from nodal analysis).
// Any other mode changes nothing and returns 0. Each returns 1 when it changed the graph.
#include <string>
#include <vector>

#include "diagram/graph/graph_types.h"

inline constexpr int kDiagramMode = 4;

int reduce_series_components(NodeList& nodes, int mode, int unused_a, int unused_b,
                             std::vector<std::string>& scratch, int unused_c,
                             std::vector<VirtualComponent>& table, int& counter);
int reduce_parallel_components(NodeList& nodes, int mode, int unused_a, int unused_b,
                               std::vector<std::string>& scratch, int unused_c,
                               std::vector<VirtualComponent>& table, int& counter);
int reduce_bridge_components(NodeList& nodes, int mode, int unused_a, int unused_b,
                             std::vector<std::string>& scratch, int unused_c,
                             std::vector<VirtualComponent>& table, int& counter);
int prune_dangling_components(NodeList& nodes, int mode, int unused_a, int unused_b,
                              std::vector<VirtualComponent>& table, int& counter,
                              std::vector<FloatingBranch>& floating, int unused_flag);
