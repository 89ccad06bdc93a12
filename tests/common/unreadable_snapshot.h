#pragma once
// An undo snapshot whose drawing cannot be read (as an older program could leave one), put just
// below the top of a stack, where the next undo goes.
#include <string>

#include "model/undo.h"

inline void put_unreadable_snapshot_below_top(UndoStack& stack, const std::string& unreadable_text) {
    const UndoSnapshot top = stack.top();
    stack.pop();
    UndoSnapshot unreadable = stack.top();
    unreadable.set_text("操作文本", unreadable_text);
    stack.push(unreadable);
    stack.push(top);
}
