#pragma once
// Ending the wire being drawn: stored smoothed, or dropped.
#include <string>

// Drops the wire in progress and redraws.
void cancel_wire();
// end_terminal is the terminal hit by the ending press ("" for a free end) and (x, y) its
// anchor (or the press point). Refuses a wire back to its start or repeating a join.
void finish_wire(const std::string& end_terminal, int x, int y);
