#include "editor/editor_state.h"

namespace {
EditorState& instance() {
    static EditorState state;
    return state;
}
}  // namespace

EditorState& editor() { return instance(); }

void reset_editor_state() { instance() = EditorState{}; }
