#pragma once
// Places the main window's controls for its current size and keeps the component-box clones.

// Number of component-box clones for a canvas of that height: min(floor((h - 160) / 24), total),
// never below 0.
int component_box_clone_count(int canvas_height, int total);

// Lays the whole window out (run at every size change), ending with the component box.
void layout_main_window();
// Creates or destroys clones of "实物父按钮" to fit the canvas, sets the scroll label and the
// box offset, then refreshes the buttons.
void layout_component_box();
// Shows the panel of the current size and hides the other.
void layout_settings_panel();
