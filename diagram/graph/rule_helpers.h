#pragma once
// Small routines the diagram's reduction rules share: three-terminal elements, pairs, third
// entries, sizes and how a terminal's far end is linked.
#include <string>
#include <vector>

#include "diagram/graph/graph_types.h"
#include "diagram/graph/reducer_support.h"
#include "diagram/graph/terminal_ids.h"

// Appends the element name of every entry carrying a three-terminal mark, nodes and entries in
// order, unless `out` already holds it. `out` is not emptied first.
void collect_three_terminal_components(const NodeList& nodes, std::vector<std::string>& out);
// The entry of a two-entry node other than t (t itself when both entries are t).
TerminalId get_other_entry_of_pair(TerminalId t, const IdNode& pair);
// When the node holds p and q, the last further entry that is neither p, q nor ∅; else ∅.
TerminalId find_third_entry_of_node(TerminalId p, TerminalId q, const IdNode& entries);
// The largest value, a later one replacing the current only when it exceeds it by more than 1e-7.
double pick_largest_of_five(double a, double b, double c = 0.0, double d = 0.0, double e = 0.0);
// 3 for a three-terminal entry; otherwise 2 when the far end shares a node with another entry,
// 1 when it is alone in its node or in no node (the entry is free-ended).
int classify_terminal_link(const NodeList& nodes, const std::string& t);
// The same, the far end looked up in an index of those nodes.
int classify_terminal_link(const NodeList& nodes, const reducer::NodeIndex& index, const std::string& t);
