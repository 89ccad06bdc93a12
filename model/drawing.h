#pragma once
// The two surfaces that hold a drawing, and one view of a drawing's lists, so that the file text,
// the panel, the redraw and the diagram take a drawing instead of parallel fields of the model.
#include <type_traits>
#include <vector>

#include "model/records.h"

enum class Surface {
    ExperimentArea = 1,  // apparatus pictures, free wires
    Board = 2,           // the hand-drawing board: symbols on a grid, grid wires with junctions
};

template <bool kConst>
struct BasicDrawing {
    template <class T>
    using List = std::conditional_t<kConst, const std::vector<T>, std::vector<T>>;

    Surface surface;
    List<Component>& components;
    List<Wire>& wires;
    List<Annotation>& annotations;
    List<Arrow>& arrows;
    List<HandJunction>* junctions;  // the board's junctions; nullptr on the experiment area

    operator BasicDrawing<true>() const
        requires(!kConst)
    {
        return {surface, components, wires, annotations, arrows, junctions};
    }
};
// The lists of one drawing, to change; DrawingView only reads them.
using Drawing = BasicDrawing<false>;
using DrawingView = BasicDrawing<true>;

// The model's drawing on that surface.
Drawing drawing_of(Surface surface);
DrawingView view_of(Surface surface);
