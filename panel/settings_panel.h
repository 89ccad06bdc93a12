#pragma once
// The settings panel beside the experiment area (small and large copies) and the board's panel.
#include "model/drawing.h"
#include "model/records.h"

// Builds the small copy of the panel's pages into the tab control "实物选择夹小" of the main
// window and connects their handlers. Called once by the main window's start-up, after the tab
// controls exist. Also reads the stored arrow settings (kept in range). In each copy the note
// and arrow pages are built when first opened, from the panel state and the model.
void build_settings_panel();
// Builds the large copy into "实物选择夹大" when it has no pages yet, showing what the small
// copy shows; true when it was built now. The window builds it when it first shows it: most
// starts never do.
bool build_large_settings_panel();
// The experiment panel from components[index], or the board panel from hand_components[index].
// An index outside the list does nothing.
void fill_settings_panel(Surface source, int index);
// Locks (wired) or opens the rows of the shown component that lock while it is wired.
void apply_wiring_locks(const Component& c, bool wired);
// Empties the experiment panel: no current component, captions back to their defaults.
void clear_settings_panel();
// Shows the tick or the question mark (or nothing: 0) in both show/hide-values boxes.
void set_values_box_picture(int picture);
