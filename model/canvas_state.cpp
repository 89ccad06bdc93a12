/*
 * Holds the single CanvasState, created on first call and shared.
 */
#include "model/canvas_state.h"

CanvasState& canvas_state() {
    static CanvasState state;
    return state;
}
