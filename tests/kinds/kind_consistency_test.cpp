// Every kind the program can create has a row in every per-kind table (new-record values,
// geometry, electrical rows, painters, panel view, category list, dialog modes), and the geometry and the
// electrical rows name the same terminal marks. Kinds come from the one table of kinds.
#include <gtest/gtest.h>

#include <set>

#include "editor/new_component.h"
#include "model/apparatus_geometry.h"
#include "model/component_box.h"
#include "model/experiment_text.h"
#include "model/kinds.h"
#include "model/meter_ranges.h"
#include "panel/panel_view.h"
#include "panel/param_apply.h"
#include "panel/param_modes.h"
#include "render/pictures/apparatus_pictures.h"
#include "solver/kind_table.h"

namespace {

int never_wired(const std::string&) { return 0; }

// Every state of a small range; the ends and the middle of a large one.
std::vector<int> states_of(const ValueRange& r) {
    if (r.max - r.min <= 12) {
        std::vector<int> all;
        for (int s = r.min; s <= r.max; ++s) all.push_back(s);
        return all;
    }
    return {r.min, (r.min + r.max) / 2, r.max};
}

Component new_record(const KindInfo& k, Surface surface) {
    Component c;
    init_component_record(k.kind, {}, surface, 1, 200, 200, c);
    return c;
}

// A kind made only by converting another ("流表单" from "流表双") has no new-record row: its
// record is the table's lowest values.
Component area_record(const KindInfo& k) {
    if (k.placed_on & kOnArea) return new_record(k, Surface::ExperimentArea);
    Component c;
    c.id_name = std::string(k.id_word) + "1";
    c.kind = k.kind;
    c.state = k.state.min;
    c.aux_state = k.aux_state.min;
    c.frame_or_shape = k.area_frame.min;
    return c;
}

std::set<std::string> geometry_marks(const Component& c) {
    std::set<std::string> marks;
    for (const TerminalPlace& t : terminal_places(c)) marks.insert(t.mark);
    return marks;
}

std::set<std::string> electrical_marks(const KindRow& row) {
    std::set<std::string> marks;
    for (const char* m : row.terminals)
        if (std::string(m) != kSliderPoint) marks.insert(m);
    return marks;
}

}  // namespace

TEST(KindConsistency, EveryAreaKindHasARowInEveryTable) {
    for (const KindInfo& k : all_kinds()) {
        if (!(k.made_on & kOnArea)) continue;
        SCOPED_TRACE(k.kind);
        const Component fresh = area_record(k);
        EXPECT_EQ(fresh.kind, k.kind);
        EXPECT_TRUE(k.state.holds(fresh.state)) << fresh.state;
        EXPECT_TRUE(k.aux_state.holds(fresh.aux_state)) << fresh.aux_state;
        EXPECT_TRUE(k.area_frame.holds(fresh.frame_or_shape)) << fresh.frame_or_shape;
        for (int state : states_of(k.state)) {
            SCOPED_TRACE("state " + std::to_string(state));
            Component c = fresh;
            c.state = state;
            EXPECT_NE(apparatus_geometry(c), nullptr) << "geometry";
            const KindRow* row = find_kind_row(c.kind, c.state);
            EXPECT_NE(row, nullptr) << "electrical row";
            EXPECT_FALSE(apparatus_image(c).isNull()) << "picture";
            const PanelView view = panel_view_for(c, 0, never_wired);
            EXPECT_NE(view.category, "未知") << "panel view";
            // A category box left open must offer categories to choose from.
            if (!(view.disabled & kRowCategory))
                EXPECT_FALSE(param_common_values(param_mode(ParamModeId::Category), c.kind).empty()) << "category list";
            // A value row left open opens the dialog, but for the rows that do something of their own:
            // the polarity's toggle and the resistance box's window.
            for (size_t r = 0; r < view.modes.size(); ++r) {
                const bool own = (r == kContact && (c.kind == "电源" || c.kind == "二极管")) ||
                                 (r == kResistance && c.kind == "电阻箱");
                if (!(view.disabled & (2u << r)) && !own) EXPECT_TRUE(view.modes[r].has_value()) << "mode of row " << r;
            }
            // The multimeter's two ends are its test leads, placed by their handles, not terminals of its picture.
            if (row && apparatus_geometry(c) && c.kind != "多用表")
                EXPECT_EQ(geometry_marks(c), electrical_marks(*row)) << "terminal marks";
        }
    }
}

TEST(KindConsistency, EveryBoardKindGetsOneOfItsSymbolCodes) {
    for (const KindInfo& k : all_kinds()) {
        if (!(k.placed_on & kOnBoard)) continue;
        SCOPED_TRACE(k.kind);
        const Component fresh = new_record(k, Surface::Board);
        EXPECT_EQ(fresh.kind, k.kind);
        EXPECT_TRUE(k.holds_board_shape(fresh.frame_or_shape)) << fresh.frame_or_shape;
        EXPECT_TRUE(k.state.holds(fresh.state)) << fresh.state;
    }
}

// The reader holds identifiers to the kind's word and a running number: every record the program
// makes, new at either end of the numbers, switched between a meter's kinds or made real, reads back.
TEST(KindConsistency, EveryRecordTheProgramMakesReadsBack) {
    auto reads = [](const Component& c, Surface surface) {
        const std::vector<Component> parts = {c};
        const std::vector<Wire> wires;
        const std::vector<Annotation> notes;
        const std::vector<Arrow> arrows;
        const std::vector<HandJunction> junctions;
        const std::string text = serialise_drawing({surface, parts, wires, notes, arrows, &junctions});
        return validate_circuit_text(text, surface);
    };
    for (const KindInfo& k : all_kinds()) {
        SCOPED_TRACE(k.kind);
        for (Surface surface : {Surface::ExperimentArea, Surface::Board}) {
            if (!(k.placed_on & surface_bit(surface))) continue;
            for (int number : {1, kMaxRunningNumber}) {
                Component c;
                init_component_record(k.kind, {}, surface, number, 200, 200, c);
                EXPECT_TRUE(reads(c, surface)) << c.id_name;
            }
        }
        if (meter_forms(k.kind)) {
            Component meter = area_record(k);
            switch_meter(meter);
            EXPECT_TRUE(reads(meter, Surface::ExperimentArea)) << meter.id_name;
            meter.id_name = meter.id_name.substr(std::string("理想").size());
            EXPECT_TRUE(reads(meter, Surface::ExperimentArea)) << meter.id_name;
        }
    }
}

TEST(KindConsistency, TheComponentBoxHoldsExactlyTheKindsPlacedOnTheArea) {
    std::set<std::string> placed, boxed;
    for (const KindInfo& k : all_kinds())
        if (k.placed_on & kOnArea) placed.insert(k.kind);
    for (const char* entry : component_box_types)
        if (std::string(entry) != "注释" && std::string(entry) != "箭头") boxed.insert(entry);
    EXPECT_EQ(boxed, placed);
}
