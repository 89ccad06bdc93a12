/*
 * Keeps one FrameState for the program's life; a reset first deletes the box clones that still
 * exist.
 */
#include "app/frame_state.h"

FrameState& frame() {
    static FrameState state;
    return state;
}

void reset_frame_state() {
    for (auto& b : frame().component_box_buttons)
        if (b) delete b.data();
    frame() = FrameState{};
}
