/*
 * Drives the editor's delete and paint operations on tiny circuits built with the fixture's add
 * and add_wire helpers, then checks the model left behind. The cases cover which point hits a wire
 * and how deleting a component also removes the wires on its terminals and shifts every stored
 * 1-based index after it. They also cover how meter state that depends on wiring falls back. SetUp
 * gives each test a fresh model, so numbering starts at 1.
 */
#include "editor/delete_paint.h"

#include "editor/hit_tests.h"
#include "editor/wire_queries.h"
#include "editor/wiring_state.h"
#include "editor_fixture.h"

namespace {
class DeletePaintTest : public EditorTest {};

TEST_F(DeletePaintTest, OwnerOfATerminalName) {
    const std::pair<const char*, const char*> cases[] = {
        {"多用表1∧", "多用表1"}, {"双掷开关1左∧", "双掷开关1"}, {"变阻器2右∨", "变阻器2"}, {"", ""}};
    // The owner is the name with the marks after the running number removed, so 双掷开关1左∧ gives
    // 双掷开关1; an empty name gives an empty owner.
    for (const auto& [name, owner] : cases) EXPECT_EQ(element_of_terminal(name), owner);
}

TEST_F(DeletePaintTest, WirePointsHitInASquare) {
    add_wire({{100, 100}, {200, 100}}, "", "");
    // Only the wire's points count, not the segment between them: (111, 100) lies on the segment
    // 11 px from (100, 100) and misses. Deletion therefore reaches 10 px on each axis, while
    // painting, which hits at (115, 115) and misses at (116, 100), reaches 15.
    EXPECT_EQ(delete_wire_at_point(111, 100), 0);
    EXPECT_EQ(paint_wire_at_point(115, 115), 1);
    EXPECT_EQ(paint_wire_at_point(116, 100), 0);
    EXPECT_EQ(wire(1).colour, model().current_colour);
    EXPECT_EQ(delete_wire_at_point(110, 110), 1);
    EXPECT_TRUE(model().wires.empty());
}

TEST_F(DeletePaintTest, ProbeContactsAreNeverHitButGoWithTheirComponent) {
    add("电阻", 0, 0);
    add("多用表", 300, 0);
    // A contact has no points, so no press can hit it; it goes only with a component it names.
    add_wire({}, "多用表1∧", "电阻1∧");
    EXPECT_EQ(delete_wire_at_point(0, 0), 0);
    delete_component(1);
    EXPECT_TRUE(model().wires.empty());
    EXPECT_EQ(model().multimeter_index, 1);
}

TEST_F(DeletePaintTest, DeletingCorrectsIndicesCountersAndWindows) {
    add("电源", 0, 0);
    add("电灯", 200, 0);
    add("流表双", 400, 0);
    add("多用表", 600, 0);
    add("二极管", 800, 0);
    ModelState& m = model();
    m.current_component = 4;
    m.dial1_open = 1;
    m.dial1_meter_name = "理想电流表1";
    add_wire({{0, 0}, {200, 200}}, "电源1∧", "电灯1∧");
    add_wire({{300, 0}, {350, 300}}, "电灯1∨", "");
    add_wire({{400, 0}, {500, 300}}, "理想电流表1∧", "二极管1∨");

    delete_component(2);  // the lamp
    // Both wires naming the lamp's terminals go, and indices above 2 drop by one, so the
    // multimeter's 4 becomes 3.
    EXPECT_EQ(m.wires.size(), 1u);
    EXPECT_EQ(m.multimeter_index, 3);
    EXPECT_EQ(m.current_component, 3);

    delete_component(1);  // the supply frees its place
    EXPECT_EQ(m.component_type_counters[static_cast<size_t>(counter_index_of_kind("电源"))], 0);
    EXPECT_EQ(m.multimeter_index, 2);

    delete_component(1);  // the meter shown in dial window 1
    EXPECT_EQ(m.dial1_open, 0);
    EXPECT_EQ(m.dial1_meter_name, "");

    delete_component(1);  // the multimeter, shown in the panel
    EXPECT_EQ(m.multimeter_index, 0);
    EXPECT_EQ(m.current_component, 0);
    EXPECT_EQ(m.component_type_counters[static_cast<size_t>(counter_index_of_kind("多用表"))], 0);
    // The multimeter's counter returns to 0 with its only member, while the diode, still present,
    // keeps its count of 1.
    EXPECT_EQ(m.component_type_counters[static_cast<size_t>(counter_index_of_kind("二极管"))], 1);
}

TEST_F(DeletePaintTest, DeletingTheLastComponentResetsOnlyAnEmptyArea) {
    add("温变电灯", 0, 0);
    model().arrows.push_back(Arrow{0, 0, 20, 3, 10, 10, 50, 0});
    delete_component(1);
    EXPECT_EQ(model().temperature_lamp_present, 0);
    // An arrow still lies in the area, so it is not empty and the tool stays as it was; once the
    // arrows are cleared, the same deletion sets the supply tool.
    EXPECT_EQ(model().arrows.size(), 1u);
    EXPECT_EQ(model().current_tool, "");

    model().arrows.clear();
    add("电阻", 0, 0);
    delete_component(1);
    EXPECT_EQ(model().current_tool, "电源");
    EXPECT_EQ(is_experiment_area_empty(), 1);
}

TEST_F(DeletePaintTest, DeletingTheChosenWireForgetsIt) {
    add_wire({{0, 0}, {100, 0}}, "", "");
    add_wire({{0, 300}, {100, 300}}, "", "");
    add_wire({{0, 600}, {100, 600}}, "", "");
    editor().dragged_item_index = 3;
    delete_wire_at_point(0, 0);
    // Deleting wire 1, below the chosen wire 3, shifts the choice to 2; deleting the chosen wire
    // itself clears it to 0.
    EXPECT_EQ(editor().dragged_item_index, 2);  // still the same wire
    delete_wire_at_point(0, 600);
    EXPECT_EQ(editor().dragged_item_index, 0);
}

TEST_F(DeletePaintTest, DoubleRangeMetersFallBackWhenTheirRangeTerminalLosesItsWire) {
    const int a = add("流表双", 0, 0);
    const int v = add("压表双", 300, 0);
    comp(a).state = 1;
    comp(a).rated_current_or_range = 0.6;
    comp(v).state = 2;
    // The ammeter keeps only its ∨ terminal wired, so its state 1 and range 0.6 fall back to state
    // 0 and range 3.0; the voltmeter's wire on its ∧ terminal leaves its state 2 alone.
    add_wire({{0, 0}, {100, 100}}, "理想电流表1∨", "电阻1∧");  // only the common terminal
    add_wire({{0, 0}, {100, 100}}, "理想电压表1∧", "电阻1∨");
    refresh_wiring_dependent_state();
    EXPECT_EQ(comp(a).state, 0);
    EXPECT_DOUBLE_EQ(comp(a).rated_current_or_range, 3.0);
    EXPECT_EQ(comp(v).state, 2);
}
}  // namespace
