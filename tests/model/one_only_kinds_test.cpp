// Kinds a drawing holds one of at most: the placing code puts no second supply on either surface,
// and no second temperature lamp, multimeter or diode on the experiment area, so a text with one
// is damaged. Every other kind may come twice, and one part of a limited kind may carry any number.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "model/experiment_text.h"
#include "model/kinds.h"
#include "model/model_state.h"
#include "sample_drawings.h"

namespace {

// The limits as the placing code of each surface keeps them, written out rather than read from
// the kinds table that the reader reads them from.
const std::set<std::string>& one_only_on(Surface surface) {
    static const std::set<std::string> area = {"电源", "温变电灯", "多用表", "二极管"}, board = {"电源"};
    return surface == Surface::ExperimentArea ? area : board;
}

const char* surface_name(Surface s) { return s == Surface::ExperimentArea ? "area" : "board"; }

// A part of the kind, numbered `number`, with values its kind takes on that surface.
Component part(const std::string& kind, int number, Surface surface) {
    const KindInfo& k = *find_kind(kind);
    Component c;
    c.id_name = new_identifier(k, number);
    c.kind = kind;
    c.state = k.state.holds(0) ? 0 : k.state.min;
    c.aux_state = k.aux_state.min;
    c.frame_or_shape = surface == Surface::ExperimentArea ? k.area_code : k.board_code;
    if (!k.holds_frame(surface, c.frame_or_shape)) c.frame_or_shape = k.area_frame.min;
    c.x = 40 * (number % 100);
    return c;
}

std::string text_of(const std::vector<Component>& parts, Surface surface) {
    const std::vector<Wire> wires;
    const std::vector<Annotation> notes;
    const std::vector<Arrow> arrows;
    const std::vector<HandJunction> junctions;
    return serialise_drawing({surface, parts, wires, notes, arrows,
                              surface == Surface::Board ? &junctions : nullptr});
}

// A number of its own for each kind and n: the meters' two forms share their identifier word.
int own_number(const KindInfo& k, int n) { return 100 * static_cast<int>(&k - all_kinds().data() + 1) + n; }

// Every kind that surface can hold, once.
std::vector<Component> one_of_each(Surface surface) {
    std::vector<Component> parts;
    for (const KindInfo& k : all_kinds())
        if (k.made_on & surface_bit(surface)) parts.push_back(part(k.kind, own_number(k, 0), surface));
    return parts;
}

class OneOnlyKinds : public ::testing::Test {
protected:
    void SetUp() override { reset_model_state(); }
    void TearDown() override { reset_model_state(); }
};

// The supply of the fault: "电源1" left unwired and "电源2" lighting a lamp, on the area, and on
// the board "电源5" beside "电源1". Without the second supply each drawing reads.
TEST_F(OneOnlyKinds, ASecondSupplyIsRefusedOnBothSurfaces) {
    struct Case {
        Surface surface;
        std::string first, second, rest;
    };
    const Case cases[] = {
        {Surface::ExperimentArea, "电源1■电源■0■电源■4■0■100■300■6■0■0■0■0■0■28■0■0■0■0■‖",
         "电源2■电源■0■电源■4■0■300■300■6■0■0■0■0■0■28■0■0■0■0■‖",
         "电灯1■L1■1■电灯■0■0■300■100■0■10■0■6■0■0■5■0■0■0■0■‖"
         "0⊙0┇0┇10┇10┇⊙0⊙电源2∧⊙电灯1∧⊙‖0⊙0┇0┇10┇10┇⊙0⊙电灯1∨⊙电源2∨⊙‖"},
        {Surface::Board, "电源1■电源■0■电源■4■0■1■1■6■0■0■0■0■0■1■0■0■0■0■‖",
         "电源5■电源■0■电源■4■0■5■1■6■0■0■0■0■0■1■0■0■0■0■‖",
         "电灯1■L1■1■电灯■0■0■5■5■0■10■0■6■0■0■21■0■0■0■0■‖"
         "1⊙5┇2┇5┇6┇⊙0⊙⊙⊙‖5┇2▲假▲1┇▲▲电源5∧┇▲‖5┇6▲假▲▲1┇▲电灯1∧┇▲‖"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(surface_name(c.surface));
        const std::string text = c.first + c.second + c.rest;
        samples::fill_experiment();
        samples::fill_hand_drawing();
        const ModelState before = model();
        // Damaged like any other refused text: no shared identifier or long wire to name.
        EXPECT_EQ(circuit_text_fault(text, c.surface), TextFault::Invalid);
        bool cleared = false;
        EXPECT_FALSE(replace_with_circuit_text(text, c.surface, [&] { cleared = true; }));
        EXPECT_FALSE(cleared) << "an undo onto it keeps the drawing";
        EXPECT_TRUE(model().components == before.components && model().hand_components == before.hand_components);
        EXPECT_EQ(model().component_type_counters, before.component_type_counters);
        EXPECT_EQ(model().hand_type_counters, before.hand_type_counters);
        EXPECT_TRUE(validate_circuit_text(c.first + c.rest, c.surface));
        EXPECT_TRUE(validate_circuit_text(c.second + c.rest, c.surface));
    }
}

// Two parts of each kind, on each surface where the kind exists: refused exactly for the kinds
// the surface holds one of, whatever their numbers and wherever they stand in the text.
TEST_F(OneOnlyKinds, TwoOfAKindReadExceptWhereTheSurfaceHoldsOne) {
    for (Surface surface : {Surface::ExperimentArea, Surface::Board}) {
        const std::set<std::string>& limited = one_only_on(surface);
        for (const KindInfo& k : all_kinds()) {
            if (!(k.made_on & surface_bit(surface))) continue;
            SCOPED_TRACE(std::string(surface_name(surface)) + " " + k.kind);
            const bool reads = !limited.contains(k.kind);
            EXPECT_EQ(validate_circuit_text(text_of({part(k.kind, 1, surface), part(k.kind, 2, surface)}, surface), surface), reads);
            // The second far from the first, after a part of every kind.
            std::vector<Component> parts = one_of_each(surface);
            parts.push_back(part(k.kind, own_number(k, 7), surface));
            EXPECT_EQ(validate_circuit_text(text_of(parts, surface), surface), reads);
        }
    }
}

// The largest drawings the limits allow read, with the counters raised by what was read; a lone
// supply numbered other than 1 (a file of an older program) reads on both surfaces.
TEST_F(OneOnlyKinds, OneOfEachLimitedKindUnderAnyNumberReads) {
    for (Surface surface : {Surface::ExperimentArea, Surface::Board}) {
        SCOPED_TRACE(surface_name(surface));
        for (int number : {2, 5, kMaxRunningNumber}) {
            reset_model_state();
            ASSERT_TRUE(parse_circuit_text(text_of({part("电灯", 1, surface), part("电源", number, surface)}, surface), surface))
                << number;
            const std::span<const int> counters = surface == Surface::ExperimentArea
                                                      ? std::span<const int>(model().component_type_counters)
                                                      : std::span<const int>(model().hand_type_counters);
            EXPECT_EQ(counters[0], number);
        }
        const std::set<std::string>& limited = one_only_on(surface);
        std::vector<Component> parts = one_of_each(surface);
        for (const KindInfo& k : all_kinds())
            if ((k.made_on & surface_bit(surface)) && !limited.contains(k.kind))
                for (int n : {1, 2}) parts.push_back(part(k.kind, own_number(k, n), surface));
        reset_model_state();
        EXPECT_TRUE(parse_circuit_text(text_of(parts, surface), surface));
        EXPECT_EQ(model().components.size() + model().hand_components.size(), parts.size());
    }
}

}  // namespace
