/*
 * Opens the parameter dialog for the current part or a board symbol. Each opener checks that there
 * is something to edit and that its row may be pressed. open_in_mode then stores the mode, the old
 * value, the old rated voltage and the text to edit in the panel state before opening. Value rows
 * get their mode from panel_view_for with the inputs the panel fill uses, so the dialog matches
 * the row's caption.
 */
#include "panel/row_openers.h"

#include "model/model_state.h"
#include "panel/panel_hooks.h"
#include "panel/panel_state.h"
#include "panel/panel_view.h"
#include "panel/panel_widgets.h"
#include "panel/param_apply.h"
#include "panel/param_dialog.h"
#include "panel/param_modes.h"

namespace {

Component* current_or_null() {
    ModelState& m = model();
    // current_component is 1-based, with 0 for none. An index outside the list yields null, and
    // the openers then do nothing.
    if (m.current_component < 1 || m.current_component > static_cast<int>(m.components.size())) return nullptr;
    return &at1(m.components, m.current_component);
}

// Records what the apply step compares the new values with, then opens the dialog.
void open_in_mode(Component& c, ParamModeId id) {
    const ParamMode& row = param_mode(id);
    PanelState& p = panel_state();
    p.param_dialog_mode = id;
    // The old value follows the step: the integer state for State, the computed lamp resistance
    // for a lamp rating, otherwise the mode's field, and 0 when the mode has no field.
    p.param_old_value = row.step == ParamStep::State        ? c.state
                        : row.step == ParamStep::LampRating ? lamp_resistance(c)
                        : row.field                         ? c.*row.field
                                                            : 0.0;
    p.param_old_rated_voltage = c.rated_voltage_or_range;
    p.param_edit_text = row.step == ParamStep::Category ? c.kind : c.display_name;
    open_param_dialog();
}

// The current part while its name and category may be edited.
void open_named_part(ParamModeId id) {
    Component* c = current_or_null();
    // The category box is only pressable while enabled; the check guards callers that bypass it.
    if (!c || c->id_name.empty() || (id == ParamModeId::Category && !small_enabled(ctl::类别编辑框))) return;
    open_in_mode(*c, id);
}

void open_value_row(PanelRow row) {
    Component* c = current_or_null();
    if (!c || !small_enabled(kValueBoxes[row])) return;
    // The resistance row opens only while the values box shows the tick (picture 1).
    if (row == kResistance && panel_state().values_box_picture != 1) return;
    // A resistance box gets its own window instead, after the model records which box that window
    // edits.
    if (row == kResistance && c->kind == "电阻箱") {
        model().resistance_box_name = c->id_name;
        panel_hooks().show_resistance_box_window(c->display_name + "设置面板");
        return;
    }
    const ModelState& m = model();
    const PanelView view = panel_view_for(*c, m.temperature_lamp_present, is_component_wired);
    // A row for which the view gives no mode opens nothing.
    if (const std::optional<ParamModeId> mode = view.modes[row]) open_in_mode(*c, *mode);
}

}  // namespace

void open_rename_dialog() { open_named_part(ParamModeId::Name); }
void open_category_dialog() { open_named_part(ParamModeId::Category); }
void open_voltage_row_dialog() { open_value_row(kVoltage); }
void open_resistance_row_dialog() { open_value_row(kResistance); }
void open_state_row_dialog() { open_value_row(kContact); }
void open_rated_voltage_row_dialog() { open_value_row(kRatedVoltage); }
void open_rated_current_row_dialog() { open_value_row(kRatedCurrent); }

void open_flask_resistance_dialog() {
    // Unlike the row openers, this checks no box's enabled state.
    if (Component* c = current_or_null()) open_in_mode(*c, ParamModeId::Resistance);
}

void open_hand_rename_dialog() {
    ModelState& m = model();
    if (m.hand_selected < 1 || m.hand_selected > static_cast<int>(m.hand_components.size())) return;
    open_in_mode(at1(m.hand_components, m.hand_selected), ParamModeId::BoardName);
}
