/*
 * Keeps one function-local PanelState; reset assigns a default-built one.
 */
#include "panel/panel_state.h"

PanelState& panel_state() {
    static PanelState s;
    return s;
}

void reset_panel_state() { panel_state() = PanelState{}; }
