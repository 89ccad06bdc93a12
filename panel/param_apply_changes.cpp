// The apply step's modes that change a state, a category or a name.
#include <QWidget>
#include <QApplication>
#include <cmath>

#include "model/kinds.h"
#include "model/meter_ranges.h"
#include "model/model_state.h"
#include "model/names/circuit_numbers.h"
#include "model/undo_snapshot.h"
#include "panel/panel_hooks.h"
#include "panel/panel_state.h"
#include "panel/panel_widgets.h"
#include "panel/param_apply.h"
#include "panel/param_dialog.h"
#include "panel/param_modes.h"
#include "panel/settings_panel.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "render/experiment_area.h"
#include "render/solve.h"

namespace {

// Puts the supply into another category: state picks the row, aux_state and the resistance go to 0
// and the emf field to 6.0. The states the callers pass match that value: 4 is the "4节" dry-cell
// row (6.0) and 7 the "3节" storage row (6.0).
void set_supply(Component& c, int state) {
    c.state = state;
    c.aux_state = 0;
    c.emf_or_zero_angle = 6.0;
    c.resistance = 0;
}

// Window 1 is checked first, so at most one dial window closes, and only an open one showing this
// meter's name.
void close_dial_showing(const std::string& id_name) {
    ModelState& m = model();
    if (m.dial1_open == 1 && m.dial1_meter_name == id_name) panel_hooks().close_dial_window(1);
    else if (m.dial2_open == 1 && m.dial2_meter_name == id_name) panel_hooks().close_dial_window(2);
}

// The per-kind counter. A negative index from counter_index_of_kind becomes a huge size_t, and
// at() then throws std::out_of_range rather than reading past the end.
int& counter(const char* kind) { return model().component_type_counters.at(static_cast<size_t>(counter_index_of_kind(kind))); }

// The number of the lamp's new identifier, one no part carries (the only temperature lamp is
// number 1 unless a file gave that name to another part); says why when the numbers are used up.
bool take_lamp_number(const char* kind) {
    const KindInfo& row = *find_kind(kind);
    // The search starts at 0 for the temperature lamp and at the kind's counter for others. Only
    // on success does the number found become the counter, so a failure leaves the counter as it
    // was.
    int number = std::string_view(kind) == "温变电灯" ? 0 : counter(kind);
    if (take_free_identifier_number(row, model().components, number)) {
        counter(kind) = number;
        return true;
    }
    // Returning false here keeps the category branch's condition false, so the lamp is left
    // untouched.
    show_message(QString::fromStdString(numbers_used_up_message(row.id_word)), QStringLiteral("提示："),
                 MsgIcon::Information);
    return false;
}

// Only ASCII a–z change; bytes of multi-byte UTF-8 text lie outside that range and pass through as
// they are.
std::string upper_ascii(std::string s) {
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
}

}  // namespace

// Item 0 is normal (state 0) and item 2 is short (state -1). Item 1 is open: a resistor gets 1,
// either lamp gets kLampBurnt, and any other kind keeps its state.
void apply_state_change(int item) {
    Component& c = param_target();
    if (item == 0) c.state = 0;
    else if (item == 1) {
        if (c.kind == "电阻") c.state = 1;
        else if (c.kind == "电灯" || c.kind == "温变电灯") c.state = kLampBurnt;
    } else if (item == 2) c.state = -1;
    // A snapshot is pushed only when the state moved away from the value the dialog opened with by
    // more than kTolerance, so re-picking the current state leaves no undo step.
    if (std::fabs(c.state - panel_state().param_old_value) > kTolerance) push_undo_snapshot();
    fill_settings_panel(Surface::ExperimentArea, model().current_component);
    solve_circuit();
    close_param_dialog();
}

void apply_category_change(int item) {
    ModelState& m = model();
    Component& c = param_target();
    const ParamDialog* d = current_param_dialog();
    // With no dialog or an out-of-range item the text is empty, and no branch below matches.
    const std::string entry = (d && item >= 0 && item < d->common_list->count())
                                  ? d->common_list->itemText(item).toStdString()
                                  : std::string();
    bool supply_changed = false;
    bool lamp_changed = false;
    const std::string kind = c.kind;
    if (kind == "电源") {
        // The state ranges tell the categories apart: 1–4 dry cells, 5 and up storage, 0
        // high-energy. Picking the category the supply already has matches no branch and changes
        // nothing.
        if (entry == "干电池" && (c.state < 1 || c.state > 4)) set_supply(c, 4), supply_changed = true;
        else if (entry == "蓄电池" && c.state < 5) set_supply(c, 7), supply_changed = true;
        else if (entry == "高能电池" && c.state > 0) set_supply(c, 0), supply_changed = true;
    } else if (const MeterForms* f = meter_forms(kind);
               f && entry == (kind == f->single_kind ? f->double_category : f->single_category)) {
        // The entry must name the other form, so a single-range meter needs double_category. A
        // dial window showing the meter closes only when the switch succeeded and left it
        // single-range.
        if (switch_meter(c) && !is_double_range_meter(c)) close_dial_showing(c.id_name);
    } else if (kind == "温变电灯" && entry == "常规电灯" && take_lamp_number("电灯")) {
        // The lamp number was taken in the condition above, so the new identifier is free.
        // Clearing the presence flag and the temperature counter lets a later lamp become the
        // temperature lamp again.
        m.temperature_lamp_present = 0;
        counter("温变电灯") = 0;
        change_component_identifier(c, new_identifier(*find_kind("电灯"), counter("电灯")));
        c.kind = "电灯";
        c.resistance = 10.0;
        c.state = 0;
        c.rated_voltage_or_range = 6.0;
        c.power_temperature_or_angle = 0;
        c.params_hidden = 0;
        lamp_changed = true;
    } else if (kind == "电灯" && entry == "变阻电灯" && m.temperature_lamp_present == 0 && take_lamp_number("温变电灯")) {
        // This branch runs only while no temperature lamp exists, so there is at most one at a
        // time.
        m.temperature_lamp_present = 1;
        change_component_identifier(c, new_identifier(*find_kind("温变电灯"), counter("温变电灯")));
        c.kind = "温变电灯";
        c.resistance = 10.0;
        c.rated_voltage_or_range = 6.0;
        c.power_temperature_or_angle = 10.0;
        c.state = 0;
        c.params_hidden = 0;
        lamp_changed = true;
    }
    // A supply keeps its kind when it changes category, hence the separate flag. Otherwise a kind
    // that now differs from param_edit_text is what makes the snapshot.
    if (c.kind != panel_state().param_edit_text || supply_changed) push_undo_snapshot();
    // A lamp change resets its resistance, so the circuit is solved again; other category changes
    // only redraw.
    if (lamp_changed) solve_circuit();
    else render_experiment_area(AreaCompose::RedrawOnly);
    fill_settings_panel(Surface::ExperimentArea, m.current_component);
    close_param_dialog();
}

void apply_name_change(const std::string& t) {
    ModelState& m = model();
    const std::string name = upper_ascii(t);
    // Empty text counts as single-byte. `differs` compares the upper-cased name, so a change only
    // in letter case still pushes a snapshot.
    const int single_byte = t.empty() ? 1 : is_single_byte_text(t);
    const bool differs = name != panel_state().param_edit_text;
    if (panel_state().param_dialog_mode == ParamModeId::BoardName) {
        // A board name goes to the hand-drawn board's selected symbol, with the board's own undo
        // and redraw, not the experiment area's.
        Component& c = at1(m.hand_components, m.hand_selected);
        c.display_name = name;
        c.name_is_single_byte = single_byte;
        board_panel_hooks().show_symbol_name(name);
        if (differs) board_panel_hooks().push_hand_undo_snapshot();
        board_panel_hooks().redraw_hand_board();
    } else {
        Component& c = param_target();
        c.display_name = name;
        c.name_is_single_byte = single_byte;
        set_pair_text(ctl::名称编辑框, name);
        if (differs) push_undo_snapshot();
        render_experiment_area(AreaCompose::RedrawAndReport);
    }
    close_param_dialog();
}
