#include "panel/settings_panel.h"

#include "model/model_state.h"

// Placeholder until the panel lands.
void build_settings_panel() {}
void fill_settings_panel(int source, int index) {
    if (source == 1) model().current_component = index;
    if (source == 2) model().hand_selected = index;
}
