/*
 * Both meters' forms sit in one two-row table, found by either kind text. From that row the code
 * reads the panel category, writes a slot's range into the field both forms keep it in, and
 * switches a meter between forms.
 */
#include "model/meter_ranges.h"

namespace {

constexpr MeterForms kMeters[] = {
    {"流表单", "流表双", "通用电流表", "双量程电流表", &Component::rated_current_or_range, 1.0, 0.6, 3.0},
    {"压表单", "压表双", "通用电压表", "双量程电压表", &Component::rated_voltage_or_range, 10.0, 3.0, 15.0},
};

}  // namespace

const MeterForms* meter_forms(std::string_view kind) {
    for (const MeterForms& f : kMeters)
        if (kind == f.single_kind || kind == f.double_kind) return &f;
    return nullptr;
}

bool is_double_range_meter(const Component& c) {
    const MeterForms* f = meter_forms(c.kind);
    return f && c.kind == f->double_kind;
}

const char* meter_category(std::string_view kind) {
    const MeterForms* f = meter_forms(kind);
    if (!f) return "";
    return kind == f->double_kind ? f->double_category : f->single_category;
}

// Slot 1 gives the small range, and every other slot, 0 and 2 alike, gives the large one: for the
// ammeter, 0.6 and 3.0.
double range_of_slot(const MeterForms& forms, int slot) { return slot == 1 ? forms.small_range : forms.large_range; }

// A meter in state 0 accepts either range terminal. Once its state is 1 or 2, only that slot and
// the common terminal (slot 0) are accepted.
bool range_accepts(const Component& c, int slot) { return slot == 0 || c.state == 0 || c.state == slot; }

void select_range(Component& c, int slot) {
    const MeterForms* f = meter_forms(c.kind);
    if (!f) return;
    c.state = slot;
    c.*f->range_field = range_of_slot(*f, slot);
}

void switch_meter_form(Component& meter, const MeterForms& forms) {
    const bool to_double = meter.kind == forms.single_kind;
    meter.kind = to_double ? forms.double_kind : forms.single_kind;
    meter.resistance = 0;
    meter.state = 0;
    // Going to the double form sets the large range (3.0 for the ammeter), and going back to the
    // single form sets its single range (1.0).
    meter.*forms.range_field = to_double ? forms.large_range : forms.single_range;
    meter.params_hidden = 0;
}
