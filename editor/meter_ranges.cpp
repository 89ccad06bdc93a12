/*
 * Decides which range terminal of a double-range meter a wire may join, and sets the range values
 * to match.
 */
#include "editor/meter_ranges.h"

bool is_double_range_meter(const Component& c) { return c.kind == "流表双" || c.kind == "压表双"; }

// Slot 0 (the common terminal) and a meter with no range chosen (state 0) accept anything.
// Example: a meter with state 1 rejects slot 2.
bool range_accepts(const Component& c, int slot) { return slot == 0 || c.state == 0 || c.state == slot; }

void select_range(Component& c, int slot) {
    c.state = slot;
    // Slot 1 gives the small range (0.6 or 3.0). Any other slot, 0 included, gives the large one
    // (3.0 or 15.0).
    if (c.kind == "流表双") c.rated_current_or_range = slot == 1 ? 0.6 : 3.0;
    else c.rated_voltage_or_range = slot == 1 ? 3.0 : 15.0;
}
