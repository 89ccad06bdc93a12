#pragma once
// The experiment area's tool box (select, delete, wire) and component box.
#include <string>


// Shows the component-box entries from component_box_offset on the clones of "实物父按钮"
// and checks the one whose entry is the current tool.
void refresh_component_box_buttons();
// Back to the start-up tool after a new experiment: place a supply next.
void reset_tool_box();
// Back to the select tool without a click.
void select_pointer_tool();
// Ends a wire being drawn or a drag when the pointer leaves for a control around the canvas.
void cancel_pending_canvas_operation();

// Click handlers of the tool radios and the component-box buttons (tag = position from 1).
void handle_select_radio_clicked();
void select_wire_tool();
void handle_delete_radio_clicked();
void handle_component_button_clicked(int tag);
// The paint tool chosen by a colour pick from a component colour strip.
void select_paint_tool();
// Message of a refused second supply, diode, temperature lamp or multimeter.
void show_placement_limit_message(const std::string& text);
