/*
 * Routes the editor's requests to the instrument windows and to the frame. An experiment reset
 * goes through a frame-supplied hook when one is installed; otherwise the model is emptied
 * directly. The other routines forward to the instrument-window routines, some after updating the
 * model or the settings panel.
 */
#include "editor/instrument_links.h"

#include "editor/editor_state.h"
#include "model/model_state.h"
#include "panel/row_openers.h"
#include "panel/settings_panel.h"
#include "render/experiment_area.h"
#include "render/instruments/instrument_windows.h"

EditorHooks& editor_hooks() {
    static EditorHooks hooks;
    return hooks;
}

void reset_whole_experiment() {
    // With a frame installed, its routine does the whole reset and the model is not touched here.
    if (editor_hooks().reset_experiment) {
        editor_hooks().reset_experiment();
        return;
    }
    ModelState& m = model();
    m.components.clear();
    m.wires.clear();
    m.annotations.clear();
    m.arrows.clear();
    // The per-kind counters are zeroed too, so the next identifier numbering starts over.
    m.component_type_counters.fill(0);
    m.temperature_lamp_present = 0;
    m.current_component = 0;
    m.multimeter_index = 0;
    m.component_box_offset = 0;
    m.status_message.clear();
    close_all_instrument_windows();
    render_experiment_area(AreaCompose::RedrawOnly);
}

void close_dial(int n) { close_dial_window(n); }

void close_resistance_box() { close_resistance_box_window(); }

void close_multimeter() { close_multimeter_window(); }

void show_meter_in_dial(const std::string& id_name) { open_dial_window(id_name); }

void toggle_resistance_box_window(const std::string& id_name) {
    ModelState& m = model();
    // The name comparison decides between closing and switching: a right click on the box already
    // shown closes it, and a click on another box repoints the window to that box.
    if (m.resistance_box_name == id_name) {
        close_resistance_box_window();
        return;
    }
    m.resistance_box_name = id_name;
    open_resistance_box_window();
}

void show_multimeter_window() { open_multimeter_window(); }

void refresh_dial_window(int n) { update_dial_window(n); }

void open_flask_resistance_dialog(int index) {
    // The dialog edits the panel's part: make it the flask that was double-clicked.
    fill_settings_panel(Surface::ExperimentArea, index);
    open_flask_resistance_dialog();
}
