#pragma once
// The two surfaces that hold a drawing. Here, beside the terminal names, so that the Qt-free
// diagram templates name a drawing's surface as the model does.

enum class Surface {
    ExperimentArea = 1,  // apparatus pictures, free wires
    Board = 2,           // the hand-drawing board: symbols on a grid, grid wires with junctions
};
