#pragma once
// The real terminal that an end of a derived element stands for.
#include <string>
#include <vector>

#include "diagram/graph/graph_types.h"

// Follows the end down through the members of the series, parallel, bridge and one-ended codes
// to a terminal that is not derived; "" when a code has no such rule.
std::string resolve_element_end(const std::string& terminal, const std::vector<VirtualComponent>& table);
