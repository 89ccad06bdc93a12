#pragma once
// The settings panel's row openers: a press on a row opens the parameter dialog in the mode the
// panel decided for that row when it wrote the row's caption, after recording the old values
// (a locked row opens nothing).
void open_rename_dialog();
void open_category_dialog();
void open_voltage_row_dialog();
void open_resistance_row_dialog();
void open_state_row_dialog();
void open_rated_voltage_row_dialog();
void open_rated_current_row_dialog();
// The heating flask's resistance, opened by a double click on its resistance mark.
void open_flask_resistance_dialog();
// A board symbol's name, opened by the board's name box (hand_selected must be above 0).
void open_hand_rename_dialog();
