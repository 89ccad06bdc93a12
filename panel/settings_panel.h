#pragma once
// The settings panel beside the experiment area (small and large copies) and the board's panel.

// Builds the panel's pages into the tab controls "实物选择夹小" and "实物选择夹大" of the
// main window and connects their handlers. Called once by the main window's start-up, after
// the tab controls exist. Also reads the stored arrow settings (kept in range) and the panel size.
void build_settings_panel();
// source 1: experiment panel from components[index]; source 2: board panel from hand_components[index].
// Any other source, or an index outside the list, does nothing.
void fill_settings_panel(int source, int index);
// Empties the experiment panel: no current component, captions back to their defaults.
void clear_settings_panel();
// Shows the tick or the question mark (or nothing: 0) in both show/hide-values boxes.
void set_values_box_picture(int picture);
