/*
 * Keeps the one EditorState of the program and pushes an undo step when a drag actually moved
 * something.
 */
#include "editor/editor_state.h"

#include "model/undo_snapshot.h"

namespace {
EditorState& instance() {
    // A function-local static is built on first use and lives until program exit.
    static EditorState state;
    return state;
}
}  // namespace

EditorState& editor() { return instance(); }

void reset_editor_state() { instance() = EditorState{}; }

void push_undo_if_drag_moved() {
    EditorState& e = editor();
    // The flag is cleared before the snapshot, so a second call for the same release pushes
    // nothing.
    if (e.drag_moved == 1) {
        e.drag_moved = 0;
        push_undo_snapshot();
    }
}
