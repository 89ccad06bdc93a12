#pragma once
// The two ranges of the double-range meters: a wire or a test lead on range terminal 1 or 2
// switches the meter to that range, unless the meter is using the other one.
#include "model/records.h"

bool is_double_range_meter(const Component& c);
// Whether the meter in its present state takes a wire on that slot (0: its common terminal).
bool range_accepts(const Component& c, int slot);
// Switches the meter to the range of slot 1 or 2.
void select_range(Component& c, int slot);
