#include "panel/panel_state.h"

namespace {
PanelState& instance() {
    static PanelState s;
    return s;
}
}  // namespace

PanelState& panel_state() { return instance(); }
void reset_panel_state() { instance() = PanelState{}; }
