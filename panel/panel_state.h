#pragma once
// State of the settings panel and the parameter dialog. One instance, reached through
// panel_state(); tests reset it.
#include <string>

#include "model/records.h"
#include "panel/param_modes.h"

struct PanelState {
    // What the row openers hand to the dialog and the apply step reads.
    ParamModeId param_dialog_mode{};
    double param_old_value = 0.0;
    double param_old_rated_voltage = 0.0;
    std::string param_edit_text;

    // Picture of the show/hide-values box: 0 none, 1 tick (values shown), 2 question mark.
    int values_box_picture = 0;

    // Font of the note edit box; kept here as well so it survives while the box is absent.
    Font annotation_font;
    int note_box_width = 0;
    int note_box_height = 0;
};

PanelState& panel_state();
void reset_panel_state();
