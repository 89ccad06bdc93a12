#include "diagram/rules/three_terminal_patterns.h"

// No pair pattern is known yet: the rule finds nothing and leaves the graph alone.
int reduce_paired_three_terminal_patterns(DiagramGraph&) { return 0; }
