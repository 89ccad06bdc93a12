#pragma once
// The ammeter and the voltmeter come in a single-range and a double-range form. The double-range
// form has two range terminals: a wire or a test lead on terminal 1 or 2 selects that range (the
// meter's state), and neither wired leaves it on its largest. One account of these facts for the
// wiring, the category change, the double click and the solver.
#include <string_view>

#include "model/records.h"

struct MeterForms {
    const char* single_kind;
    const char* double_kind;
    const char* single_category;  // the category that chooses the single form
    const char* double_category;
    double Component::*range_field;  // where both forms keep the range
    double single_range;             // the single form's range after a switch
    double small_range;              // range terminal 1 (state 1)
    double large_range;              // range terminal 2 (state 2), and neither wired (state 0)
};

// The meter of which the kind is one form; nullptr for every other kind.
const MeterForms* meter_forms(std::string_view kind);
bool is_double_range_meter(const Component& c);
// The category the parameter panel shows for a meter form's kind ("" for every other kind).
const char* meter_category(std::string_view kind);

// The range that a slot selects on a double-range meter (0: neither range terminal wired).
double range_of_slot(const MeterForms& forms, int slot);
// Whether the meter in its present state takes a wire on that slot (0: its common terminal).
bool range_accepts(const Component& c, int slot);
// Switches a double-range meter to the range of slot 1 or 2, or (slot 0) back to its largest.
void select_range(Component& c, int slot);

// Turns the meter into its other form with that form's starting range: resistance 0, state 0,
// values shown. The identifier is the caller's to change.
void switch_meter_form(Component& meter, const MeterForms& forms);
