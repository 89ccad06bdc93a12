#pragma once
// Pushes a snapshot of the whole experiment area and its view state on model().undo_stack.
void push_undo_snapshot();
