// One drawing type: the view of each surface holds that surface's lists, and the file text of a
// drawing is the same whether it comes from the model or from lists of a caller's own.
#include <gtest/gtest.h>

#include "model/drawing.h"
#include "model/experiment_text.h"
#include "model/model_state.h"
#include "sample_drawings.h"

TEST(Drawing, EachSurfaceViewsItsOwnLists) {
    reset_model_state();
    ModelState& m = model();
    const Drawing area = drawing_of(Surface::ExperimentArea);
    const Drawing board = drawing_of(Surface::Board);
    EXPECT_EQ(&area.components, &m.components);
    EXPECT_EQ(&area.wires, &m.wires);
    EXPECT_EQ(&area.annotations, &m.annotations);
    EXPECT_EQ(&area.arrows, &m.arrows);
    EXPECT_EQ(area.junctions, nullptr);
    EXPECT_EQ(&board.components, &m.hand_components);
    EXPECT_EQ(&board.wires, &m.hand_wires);
    EXPECT_EQ(&board.annotations, &m.hand_annotations);
    EXPECT_EQ(&board.arrows, &m.hand_arrows);
    EXPECT_EQ(board.junctions, &m.hand_junctions);
    EXPECT_EQ(view_of(Surface::Board).surface, Surface::Board);
}

TEST(Drawing, TextOfCopiedListsMatchesTheModelsText) {
    for (Surface s : {Surface::ExperimentArea, Surface::Board}) {
        reset_model_state();
        samples::fill_experiment();
        samples::fill_hand_drawing();
        const DrawingView model_view = view_of(s);
        // A caller's own copy, as the diagram takes one, written through the same view type.
        std::vector<Component> components = model_view.components;
        std::vector<Wire> wires = model_view.wires;
        std::vector<Annotation> notes = model_view.annotations;
        std::vector<Arrow> arrows = model_view.arrows;
        std::vector<HandJunction> junctions = model_view.junctions ? *model_view.junctions : std::vector<HandJunction>{};
        const DrawingView copy{s, components, wires, notes, arrows, model_view.junctions ? &junctions : nullptr};
        const std::string text = serialise_circuit_text(s);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(serialise_drawing(copy), text);
    }
}
