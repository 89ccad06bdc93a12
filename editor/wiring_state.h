#pragma once
// Properties that may only change while a part has no wires, the range of double-range
// meters, and the storing of a typed note.

// Brings double-range meters and the settings panel's locks up to date after the wiring changed.
void refresh_wiring_dependent_state();
// Stores the note being typed in "实物注释编辑框" (or drops it when blank) and hides the box.
void commit_annotation_box();
void handle_hint_box_left_press();
void handle_hint_box_double_click();
