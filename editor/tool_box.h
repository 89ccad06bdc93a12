#pragma once
// The experiment area's tool box and component box.

// Shows the component-box entries from component_box_offset on the clones of "实物父按钮".
void refresh_component_box_buttons();
// Back to the start-up tool after a new experiment.
void reset_tool_box();
// Selects the pointer ("选择") tool.
void select_pointer_tool();
// Ends a wire being drawn or a drag when the pointer leaves for a control around the canvas.
void cancel_pending_canvas_operation();
