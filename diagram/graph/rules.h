#pragma once
// The diagram's own reduction rules. Each rewrites the graph and appends (or rewrites) records of
// the derived-element table; each returns 1 when it made or rewrote a record, else 0.
#include <string>
#include <vector>

#include "diagram/graph/graph_types.h"

// Parallel double-throw switches become one bank "≡"; a bank left with loose terminals becomes a
// two-terminal "\" or "/" or a one-ended "∴" or "∵".
int reduce_double_throw_switch(DiagramGraph& graph);
// An element whose two ends share a node becomes the one-ended "@".
int reduce_shorted_element(DiagramGraph& graph);
// Free-ended branches hanging at one node of three or more entries become one "&".
int reduce_free_branches_at_node(DiagramGraph& graph);
// A three-terminal element with free-ended branches at one or two terminals: "!", "$", "^", "~".
int reduce_three_terminal_branch_patterns(DiagramGraph& graph);
// A "!" or "$" element that gained a free-ended branch becomes "^" or "~" under its own name.
int extend_three_terminal_branch_patterns(DiagramGraph& graph);
// Elements across two terminals of a three-terminal element fold into it: "┿" … "╂".
int reduce_element_across_three_terminal(DiagramGraph& graph);

// The real component's terminal (or supply-group end) a derived element's end stands for; ""
// when no rule leads further.
std::string resolve_element_end(const std::string& terminal, const std::vector<VirtualComponent>& table);
