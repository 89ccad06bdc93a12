#pragma once
// The settings panel beside the experiment area (small and large copies) and the board's panel.

// Builds the panel's controls into the tab controls "实物选择夹小" and "实物选择夹大" of the
// main window and connects their handlers. Called once by the main window's start-up.
void build_settings_panel();
// source 1: experiment panel from components[index]; source 2: board panel from hand_components[index].
void fill_settings_panel(int source, int index);
