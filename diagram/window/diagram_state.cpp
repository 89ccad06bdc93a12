/*
 * Function-local statics built on first call; reset restores state defaults but leaves the hooks.
 */
#include "diagram/window/diagram_state.h"

DiagramState& diagram_state() {
    static DiagramState state;
    return state;
}

void reset_diagram_state() { diagram_state() = DiagramState{}; }

DiagramHooks& diagram_hooks() {
    static DiagramHooks hooks;
    return hooks;
}
