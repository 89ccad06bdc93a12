#pragma once
// How each double-throw switch or three-terminal rheostat is wired decides whether it stays a
// three-terminal element ("○", "◎", "●") or becomes an ordinary element with ends "∧" and "∨".
#include <vector>

#include "diagram/graph/graph_types.h"

// Rewrites the nets in place and appends one case record per three-terminal component, in order of
// first appearance. Returns how many stay three-terminal (case 0).
int expand_double_throw_switches(NodeList& nets, std::vector<ThreeTerminalCase>& cases);
