#include "diagram/rules/three_terminal_patterns.h"

// No single-element pattern is known yet: the rule finds nothing and leaves the graph alone.
int reduce_single_three_terminal_patterns(DiagramGraph&) { return 0; }
