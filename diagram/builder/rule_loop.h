#pragma once
// The reduction loop: pass after pass of the rules until a whole pass changes nothing.
#include <functional>
#include <vector>

#include "diagram/graph/graph_types.h"

// The nine main rules run in every pass; the fall-backs (dangling branches, which feed the
// floating list, then elements across a three-terminal element, then the bridge, last the loose-ended
// elements, which feed the floating list too) only in a pass where no main rule fired, and at most
// one of them.
// After each pass every element the pass made is held to `fits`; false stops the loop at once and
// is returned.
bool run_reduction_rules(DiagramGraph& graph, std::vector<FloatingBranch>& floating,
                         const std::function<bool(const VirtualComponent&)>& fits = {});
