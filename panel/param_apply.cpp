/*
 * Applies the parameter dialog's choice to the current component. apply_parameter_dialog checks
 * the target, then dispatches on the mode's step: list-only steps, state, category, then the
 * common-value list if its radio is shown and checked, otherwise the typed entry. Each path
 * compares the field with the old values panel_state recorded when the dialog opened, pushes an
 * undo snapshot only on a change, re-solves or redraws, and closes the dialog. A refusal shows a
 * message and restarts entry, keeping the dialog open. Renaming a meter between ideal and real
 * rewrites its wire ends and any open dial's meter name.
 */
#include "panel/param_apply.h"

#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "model/kinds.h"
#include "model/meter_ranges.h"
#include "model/model_state.h"
#include "model/names/circuit_numbers.h"
#include "model/undo_snapshot.h"
#include "panel/number_text.h"
#include "panel/panel_hooks.h"
#include "panel/panel_state.h"
#include "panel/panel_view.h"
#include "panel/panel_widgets.h"
#include "panel/param_dialog.h"
#include "panel/param_modes.h"
#include "panel/resistance_bench.h"
#include "panel/settings_panel.h"
#include "panel/typed_value.h"
#include "platform/dialogs.h"
#include "render/experiment_area.h"
#include "render/solve.h"

namespace {

// Both compare within kTolerance. greater needs a - bound to exceed kTolerance, so a value equal
// to the bound passes as not greater.
bool changed(double a, double b) { return std::fabs(a - b) > kTolerance; }
bool greater(double a, double bound) { return a - bound > kTolerance; }

void refuse(const char* message, const char* title) {
    show_message(QString::fromUtf8(message), QString::fromUtf8(title), MsgIcon::Information);
    if (ParamDialog* d = current_param_dialog()) d->restart_entry();
}

void undo_if(bool was_changed) {
    if (was_changed) push_undo_snapshot();
}

constexpr std::string_view kIdeal = "理想";

// Removes every occurrence, searching again from the start after each erase. For example,
// "理想理想电流表3" becomes "电流表3".
std::string without_ideal_mark(std::string id) {
    for (size_t at = id.find(kIdeal); at != std::string::npos; at = id.find(kIdeal)) id.erase(at, kIdeal.size());
    return id;
}

bool is_ideal_identifier(const std::string& id) { return id.find(kIdeal) != std::string::npos; }

// Gives the meter the identifier of an ideal or a real meter. False, changing nothing, after
// saying why, when another part carries it (only a file holds "电流表3" beside "理想电流表3").
bool rename_meter(Component& meter, const std::string& new_id, bool ideal) {
    if (change_component_identifier(meter, new_id)) return true;
    const std::string message = "已有一个元件的标识是“" + new_id + "”，本电表无法改为" + (ideal ? "理想" : "非理想") + "电表。";
    show_message(QString::fromStdString(message), QStringLiteral("提示："), MsgIcon::Information);
    return false;
}

// The identifier the meter takes as ideal ("理想" put before it) or real (every "理想" taken
// out); one that already is of that sort stays.
std::string meter_identifier(const std::string& id, bool ideal) {
    // For example, ("电流表3", true) gives "理想电流表3", while ("理想电流表3", true) returns it unchanged.
    if (is_ideal_identifier(id) == ideal) return id;
    return ideal ? std::string(kIdeal) + id : without_ideal_mark(id);
}

// False, changing nothing and keeping the dialog open, when the meter cannot take that identifier.
bool become_ideal_or_real(Component& c, bool ideal) {
    if (rename_meter(c, meter_identifier(c.id_name, ideal), ideal)) return true;
    if (ParamDialog* d = current_param_dialog()) d->restart_entry();
    return false;
}

// A row editing the rated-voltage field is compared with the stored old rated voltage; every other
// field is compared with param_old_value.
double old_value(const ParamMode& row) {
    const PanelState& p = panel_state();
    return row.field == &Component::rated_voltage_or_range ? p.param_old_rated_voltage : p.param_old_value;
}

bool field_changed(const ParamMode& row, const Component& c) { return changed(c.*row.field, old_value(row)); }

bool is_internal_resistance(const ParamMode& row) {
    return row.step == ParamStep::SupplyResistance || row.step == ParamStep::MeterResistance;
}

// The list-only modes: cells, diode colour and metal.
void apply_list_only(const ParamMode& row, int item) {
    // A null choice closes the dialog without changing anything.
    Component& c = param_target();
    const CommonValue* chosen = param_common_value(row, c.kind, item);
    if (!chosen) {
        close_param_dialog();
        return;
    }
    c.*row.field = chosen->value;
    // Cells also set the component's state; the shown count is the list index plus one, so item 2
    // shows "3".
    if (row.step == ParamStep::Cells) {
        c.state = chosen->state;
        set_pair_text(ctl::电压编辑框, integer_text(item + 1));
    } else {
        set_pair_text(ctl::电压编辑框, chosen->text);
    }
    if (row.step == ParamStep::Metal) {
        // Changing the metal recomputes the resistance from the metal code, the length
        // (rated_voltage_or_range) and the diameter (rated_current_or_range).
        c.resistance = compute_wire_resistance(metal_code(chosen->value), c.rated_voltage_or_range, c.rated_current_or_range);
        // The new resistance is written into the panel only while values are shown.
        if (c.params_hidden == 0) set_pair_text(ctl::电阻值编辑框, six_decimal_text(c.resistance));
    }
    undo_if(field_changed(row, c));
    // Only a metal change alters the circuit's resistances, so only it re-solves; the others just
    // redraw.
    if (row.step == ParamStep::Metal) solve_circuit();
    else render_experiment_area(AreaCompose::RedrawOnly);
    close_param_dialog();
}

// The list path: a common value, or the ideal value of a meter.
void apply_common_value(const ParamMode& row, int item) {
    Component& c = param_target();
    const CommonValue* chosen = param_common_value(row, c.kind, item);
    bool was_changed = false;
    if (row.step == ParamStep::MeterResistance) {
        // The meter-resistance list gives only the ideal value, so the chosen item is not read. If
        // the rename is refused, the function returns with the dialog still open.
        if (!become_ideal_or_real(c, true)) return;
        c.resistance = 0;
        was_changed = field_changed(row, c);
    } else if (row.step == ParamStep::LampRating) {
        // A lamp rating sets resistance and rated voltage together, and counts as a change if
        // either one moved.
        double& r = lamp_resistance(c);
        if (chosen) {
            r = chosen->value;
            c.rated_voltage_or_range = chosen->rated_voltage;
        }
        const PanelState& p = panel_state();
        was_changed = changed(r, p.param_old_value) || changed(c.rated_voltage_or_range, p.param_old_rated_voltage);
    } else if (row.field) {
        if (chosen) c.*row.field = chosen->value;
        // Power sets resistance as V²/P, skipped for zero power. For example, 6 V and 3 W give 12
        // Ω.
        if (row.step == ParamStep::Power && c.power_temperature_or_angle != 0.0)
            c.resistance = c.rated_voltage_or_range * c.rated_voltage_or_range / c.power_temperature_or_angle;
        was_changed = field_changed(row, c);
    }
    undo_if(was_changed);
    solve_circuit();
    // Refilled after the solve so the panel shows the values just set.
    fill_settings_panel(Surface::ExperimentArea, model().current_component);
    close_param_dialog();
}

void finish_typed(bool was_changed, bool refill_first) {
    undo_if(was_changed);
    // A row without its own typed box gets the whole panel refilled before the solve.
    if (refill_first) fill_settings_panel(Surface::ExperimentArea, model().current_component);
    solve_circuit();
    close_param_dialog();
}

// An internal resistance of zero: the ideal meter, the supply without resistance.
void apply_ideal_value(const ParamMode& row) {
    Component& c = param_target();
    // Zero resistance on a meter makes it ideal; if the rename is refused, nothing changes and the
    // dialog stays open.
    if (row.step == ParamStep::MeterResistance && !become_ideal_or_real(c, true)) return;
    c.resistance = 0;
    set_pair_text(row.typed_box, row.ideal.shown);
    set_pair_text_colour(row.typed_box, 0);
    finish_typed(field_changed(row, c), false);
}

// "0" or "≈0" typed.
void apply_typed_zero(const ParamMode& row) {
    if (row.zero == TypedZero::Refused) {
        refuse(kZeroMessage, "提示：");
    } else if (row.zero == TypedZero::Unreadable) {
        refuse(kBadInputMessage, "提示");
    } else if (row.step == ParamStep::WireLength) {
        Component& c = param_target();
        // A zero wire length goes through set_bench_wire_length rather than the ideal value.
        set_bench_wire_length(c, 0.0);
        finish_typed(field_changed(row, c), true);
    } else {
        apply_ideal_value(row);
    }
}

// A typed number v (already known to be finite, above zero and within the bound); t is the
// de-spaced text.
void apply_typed_number(const ParamMode& row, double v, const std::string& t) {
    // A mode without a field has nothing to store, so the dialog just closes.
    if (!row.field) {
        close_param_dialog();
        return;
    }
    Component& c = param_target();
    // A typed non-zero meter resistance makes the meter real, removing "理想" from its identifier.
    if (row.step == ParamStep::MeterResistance && !become_ideal_or_real(c, false)) return;
    c.*row.field = v;
    if (row.step == ParamStep::WireLength) set_bench_wire_length(c, v);
    else if (row.step == ParamStep::WireDiameter)
        c.resistance = compute_wire_resistance(metal_code(c.emf_or_zero_angle), c.rated_voltage_or_range, v);
    else if (row.step == ParamStep::Power) c.resistance = c.rated_voltage_or_range * c.rated_voltage_or_range / v;
    // A row with no typed box of its own is shown by refilling the whole panel instead of writing
    // one box.
    const bool refill = row.typed_box.base == nullptr;
    if (!refill) {
        set_pair_text(row.typed_box, t);
        // A non-zero internal resistance is shown in red, matching the panel fill.
        if (is_internal_resistance(row)) set_pair_text_colour(row.typed_box, 255);
    }
    finish_typed(field_changed(row, c), refill);
}

bool is_infinity(const std::string& t) { return t == "∞" || t == "无穷大"; }

void apply_typed_value(ParamDialog& d, const ParamMode& row) {
    // With the typed-entry radio not checked, the dialog closes without changes.
    if (!d.input_radio->isChecked()) {
        close_param_dialog();
        return;
    }
    const std::string raw = d.entry->text().toStdString();
    const std::string t = remove_spaces(raw);
    // Name changes are handled before the empty-text check, so an empty name reaches
    // apply_name_change.
    if (row.step == ParamStep::Name) {
        apply_name_change(t);
        return;
    }
    // An untouched, empty entry closes silently, while text made only of spaces (empty after
    // remove_spaces) is refused.
    if (raw.empty()) {
        close_param_dialog();
        return;
    }
    if (t.empty()) {
        refuse(kBadInputMessage, "提示");
        return;
    }
    if (t == "0" || t == "≈0") {
        apply_typed_zero(row);
        return;
    }
    const double v = leading_number(t);
    // A value too large for a double is refused like any other unreadable text.
    if (!std::isfinite(v)) {
        refuse(kBadInputMessage, "提示");
        return;
    }
    // Values that do not exceed the tolerance by more than kTolerance, negatives included, end
    // here. Only rows that accept infinity turn "∞" or "无穷大" into the ideal value.
    if (!greater(v, kTolerance)) {
        if (row.ideal.typed_as_infinity && is_infinity(t)) apply_ideal_value(row);
        else refuse(kBadInputMessage, "提示");
        return;
    }
    // A bound of zero or less means the row has no upper limit.
    if (row.upper_bound > 0 && greater(v, row.upper_bound)) {
        refuse(row.too_large, "提示：");
        return;
    }
    apply_typed_number(row, v, t);
}

// Both indices are 1-based. The board-name mode checks the board's selection; every other mode
// checks the current component.
bool valid_target(ParamModeId mode) {
    const ModelState& m = model();
    if (mode == ParamModeId::BoardName)
        return m.hand_selected >= 1 && m.hand_selected <= static_cast<int>(m.hand_components.size());
    return m.current_component >= 1 && m.current_component <= static_cast<int>(m.components.size());
}

}  // namespace

// Callers rely on valid_target having checked current_component first.
Component& param_target() { return at1(model().components, model().current_component); }

// The temperature-dependent lamp keeps its resistance in power_temperature_or_angle.
double& lamp_resistance(Component& c) { return c.kind == "温变电灯" ? c.power_temperature_or_angle : c.resistance; }

void apply_parameter_dialog() {
    ParamDialog* d = current_param_dialog();
    if (!d) return;
    const ParamModeId mode = panel_state().param_dialog_mode;
    if (!valid_target(mode)) {
        close_param_dialog();
        return;
    }
    const ParamMode& row = param_mode(mode);
    // The list index is read once and passed to whichever list path runs.
    const int item = d->common_list->currentIndex();
    switch (row.step) {
    case ParamStep::Cells:
    case ParamStep::Choice:
    case ParamStep::Metal:
        apply_list_only(row, item);
        return;
    case ParamStep::State:
        apply_state_change(item);
        return;
    case ParamStep::Category:
        apply_category_change(item);
        return;
    default:
        break;
    }
    // The common radio counts only while it is shown in the dialog; otherwise the typed path runs.
    if (d->common_radio->isVisibleTo(d) && d->common_radio->isChecked()) {
        apply_common_value(row, item);
        return;
    }
    apply_typed_value(*d, row);
}

// Wire ends name a component's terminals as its identifier followed by "∧" or "∨". For example,
// "电流表3∧" becomes "理想电流表3∧". Other terminals are left untouched.
void rename_component_wire_ends(const Component& c, const std::string& new_id) {
    const std::string up = c.id_name + "∧", down = c.id_name + "∨";
    for (Wire& w : model().wires) {
        for (std::string* end : {&w.from_terminal, &w.to_terminal}) {
            if (*end == up) *end = new_id + "∧";
            else if (*end == down) *end = new_id + "∨";
        }
    }
}

bool change_component_identifier(Component& c, const std::string& new_id) {
    ModelState& m = model();
    // Terminals name their part by identifier: a name another part carries (only a file could
    // hold such a pair, "电流表3" beside "理想电流表3") would join the two.
    if (identifier_in_use(m.components, new_id, &c)) return false;
    // Must run while c.id_name still holds the old identifier, which the matching relies on.
    rename_component_wire_ends(c, new_id);
    int dial = 0;
    // else-if: only the first open dial showing this meter takes the new name.
    if (m.dial1_open == 1 && m.dial1_meter_name == c.id_name) {
        m.dial1_meter_name = new_id;
        dial = 1;
    } else if (m.dial2_open == 1 && m.dial2_meter_name == c.id_name) {
        m.dial2_meter_name = new_id;
        dial = 2;
    }
    c.id_name = new_id;
    // The dial's caption names the meter.
    if (dial) panel_hooks().update_dial_window(dial);
    return true;
}

// A kind without meter forms gives false. The form is switched only after the rename succeeds, so
// a refused rename leaves the meter exactly as it was.
bool switch_meter(Component& meter) {
    const MeterForms* forms = meter_forms(meter.kind);
    if (!forms) return false;
    // The switched meter is ideal whatever it was: "理想" before its identifier, once.
    if (!rename_meter(meter, std::string(kIdeal) + without_ideal_mark(meter.id_name), true)) return false;
    switch_meter_form(meter, *forms);
    return true;
}
