#pragma once
// Moving the pointer over a control around the canvas cancels what it was doing there.
class QWidget;

// Calls cancel_pending_canvas_operation whenever the pointer enters or moves over w.
void cancel_canvas_operation_on_hover(QWidget* w);
// Calls cancel_pending_canvas_operation when the right button is released over w.
void cancel_canvas_operation_on_right_release(QWidget* w);
