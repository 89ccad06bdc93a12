#pragma once
// The reduction loop: pass after pass of the rules until a whole pass changes nothing.
#include <vector>

#include "diagram/graph/graph_types.h"

// The main rules run in every pass; the fall-backs (dangling branches, which feed the floating
// list, then the bridge) only in a pass where no main rule fired, and at most one of them.
void run_reduction_rules(NodeList& nodes, std::vector<VirtualComponent>& table, int& counter,
                         std::vector<FloatingBranch>& floating);
