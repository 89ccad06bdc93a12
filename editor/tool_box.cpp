#include "editor/tool_box.h"

// Placeholders until the tool box lands.
void refresh_component_box_buttons() {}
void reset_tool_box() {}
void select_pointer_tool() {}
void cancel_pending_canvas_operation() {}
