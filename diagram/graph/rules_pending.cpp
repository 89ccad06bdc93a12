// Placeholders until each rule lands in its own file.
#include "diagram/graph/rules.h"

// Each of these returns 0 without touching the graph, so a loop repeating the rule stops after one
// call. resolve_element_end returns "", meaning no rule leads further.
int reduce_double_throw_switch(DiagramGraph&) { return 0; }
int reduce_shorted_element(DiagramGraph&) { return 0; }
int reduce_free_branches_at_node(DiagramGraph&) { return 0; }
int reduce_three_terminal_branch_patterns(DiagramGraph&) { return 0; }
int extend_three_terminal_branch_patterns(DiagramGraph&) { return 0; }
int reduce_element_across_three_terminal(DiagramGraph&) { return 0; }
std::string resolve_element_end(const std::string&, const std::vector<VirtualComponent>&) { return {}; }
