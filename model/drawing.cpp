/*
 * Binds a Drawing's references to the board's or experiment area's model lists; only the board
 * gets junctions.
 */
#include "model/drawing.h"

#include "model/model_state.h"

Drawing drawing_of(Surface surface) {
    ModelState& m = model();
    if (surface == Surface::Board)
        return {surface, m.hand_components, m.hand_wires, m.hand_annotations, m.hand_arrows, &m.hand_junctions};
    return {surface, m.components, m.wires, m.annotations, m.arrows, nullptr};
}

// Converts through BasicDrawing's const conversion operator.
DrawingView view_of(Surface surface) { return drawing_of(surface); }
