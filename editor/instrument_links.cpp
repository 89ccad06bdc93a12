#include "editor/instrument_links.h"

#include "editor/editor_state.h"
#include "model/model_state.h"
#include "panel/panel_state.h"
#include "panel/param_dialog.h"
#include "panel/settings_panel.h"
#include "render/solve.h"

EditorHooks& editor_hooks() {
    static EditorHooks hooks;
    return hooks;
}

void reset_whole_experiment() {
    if (editor_hooks().reset_experiment) {
        editor_hooks().reset_experiment();
        return;
    }
    ModelState& m = model();
    m.components.clear();
    m.wires.clear();
    m.annotations.clear();
    m.arrows.clear();
    m.component_type_counters.fill(0);
    m.temperature_lamp_present = 0;
    m.current_component = 0;
    m.multimeter_index = 0;
    m.component_box_offset = 0;
    m.status_message.clear();
    render_experiment_area(0);
}

void close_dial(int n) {
    ModelState& m = model();
    (n == 1 ? m.dial1_meter_name : m.dial2_meter_name).clear();
    (n == 1 ? m.dial1_open : m.dial2_open) = 0;
}

void close_resistance_box() {
    ModelState& m = model();
    m.resistance_box_open = 0;
    m.resistance_box_name.clear();
}

void close_multimeter() { model().multimeter_window_open = 0; }

void show_meter_in_dial(const std::string& id_name) {
    ModelState& m = model();
    if (id_name == m.dial1_meter_name) {
        m.next_dial_window = 1;
        m.zero_screw_hover_1 = 0;
    } else if (id_name == m.dial2_meter_name) {
        m.next_dial_window = 2;
        m.zero_screw_hover_2 = 0;
    } else if (m.next_dial_window == 0 || m.next_dial_window == 2) {
        m.next_dial_window = 1;
        m.dial1_meter_name = id_name;
        m.dial1_open = 1;
    } else {
        m.next_dial_window = 2;
        m.dial2_meter_name = id_name;
        m.dial2_open = 1;
    }
}

void toggle_resistance_box_window(const std::string& id_name, double, const std::string&) {
    ModelState& m = model();
    if (m.resistance_box_name == id_name) {
        close_resistance_box();
        return;
    }
    m.resistance_box_name = id_name;
    m.resistance_box_open = 1;
}

void show_multimeter_window(const std::string&) { model().multimeter_window_open = 1; }

void refresh_dial_of(const std::string&) {}

void refresh_dial_window(int) {}

void open_flask_resistance_dialog(int index) {
    // The dialog edits current_component: make it the flask that was double-clicked.
    fill_settings_panel(1, index);
    model().current_component = index;
    panel_state().param_dialog_mode = "修改电阻值";
    panel_state().param_old_value = at1(model().components, index).resistance;
    open_param_dialog();
}
