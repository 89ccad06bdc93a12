#pragma once
// One view of a drawing's lists on either surface, so that the file text, the panel, the redraw
// and the diagram take a drawing instead of parallel fields of the model.
#include <type_traits>
#include <vector>

#include "model/names/surface.h"
#include "model/records.h"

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
