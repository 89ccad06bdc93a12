#pragma once
// Shared steps of the reducers: which entries may take part, where a terminal lies, and the
// making and placing of a derived element.
#include <string>
#include <utility>
#include <vector>

#include "diagram/graph/graph_types.h"
#include "diagram/graph/net_routines.h"

namespace reducer {

// Index of the first node that holds the terminal, or -1.
int node_holding(const NodeList& nodes, const std::string& terminal);
// An end "∧"/"∨" of a two-terminal element that is not in the excluded list.
bool is_two_terminal_end(const std::string& entry, const std::vector<std::string>& excluded);
bool node_has_three_terminal_mark(const Node& node);
// Raises the counter, appends a record named "拟组件" + counter and returns its name.
std::string append_derived(DiagramGraph& graph, const CompositionCode& code, const std::vector<std::string>& members,
                           double width, double height);
// One pass of the renames (old → new, empty new drops the entry) over every node.
void rewrite_nodes(NodeList& nodes, const Renames& renames);

}  // namespace reducer
