#pragma once
// The release of a dragged free wire end: it joins the terminal under the pointer unless that
// would repeat a join, take a second range of a double-range meter or touch a test lead; then
// short wires with a free end are swept away.

// Ends the drag of the chosen wire's free end at the release point (x, y).
void end_wire_end_drag(int x, int y);
