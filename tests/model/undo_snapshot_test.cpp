/*
 * Pushes an undo snapshot of a filled experiment area and checks that it holds the drawing's
 * serialised text and eight view values under their keys. The drawing is then cleared and a second
 * snapshot pushed. Popping that second snapshot and parsing the first one's text brings the saved
 * components back.
 */
#include <gtest/gtest.h>

#include "model/experiment_text.h"
#include "model/model_state.h"
#include "model/undo_snapshot.h"
#include "sample_drawings.h"

TEST(UndoSnapshot, HoldsTheDrawingAndTheViewStateUnderTheirKeys) {
    reset_model_state();
    samples::fill_experiment();
    ModelState& m = model();
    m.lamp_no_blackening = 1;
    m.manual_zeroing = 1;
    m.current_component = 3;
    m.dial1_meter_name = "理想电流表12";
    m.dial2_meter_name = "电压表2";
    m.next_dial_window = 2;
    m.resistance_box_name = "电阻箱1";
    m.multimeter_window_open = 1;

    push_undo_snapshot();
    ASSERT_EQ(m.undo_stack.size(), 1u);
    const UndoSnapshot& s = m.undo_stack.top();
    // Nine entries: one text for the drawing plus the eight view values set above.
    EXPECT_EQ(s.texts.size() + s.ints.size(), 9u);
    EXPECT_EQ(s.text("操作文本"), serialise_circuit_text(Surface::ExperimentArea));
    EXPECT_EQ(s.integer("灯坏效果"), 1);
    EXPECT_EQ(s.integer("是否调零"), 1);
    EXPECT_EQ(s.integer("当前实物元件号"), 3);
    EXPECT_EQ(s.text("右击电表名1"), "理想电流表12");
    EXPECT_EQ(s.text("右击电表名2"), "电压表2");
    EXPECT_EQ(s.integer("当前表盘窗号"), 2);
    EXPECT_EQ(s.text("右击电阻箱名"), "电阻箱1");
    EXPECT_EQ(s.integer("有多用表窗"), 1);

    // The snapshot is a copy: later edits do not reach it, and it restores the drawing.
    const std::vector<Component> components = m.components;
    m.components.clear();
    m.wires.clear();
    m.annotations.clear();
    m.arrows.clear();
    // This second snapshot holds the emptied drawing. Popping it leaves the first snapshot on top.
    push_undo_snapshot();
    EXPECT_EQ(m.undo_stack.size(), 2u);
    m.undo_stack.pop();
    ASSERT_TRUE(parse_circuit_text(m.undo_stack.top().text("操作文本"), Surface::ExperimentArea));
    ASSERT_EQ(m.components.size(), components.size());
    // The lamp is compared with its saved fields only, because solver results such as voltage are
    // never written and read back at their defaults.
    EXPECT_EQ(m.components[1], samples::saved(components[1]));
    reset_model_state();
}
