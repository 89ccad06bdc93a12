/*
 * Captures the experiment area's circuit text and the view state kept beside it under fixed keys,
 * and pushes them as the newest undo snapshot.
 */
#include "model/undo_snapshot.h"

#include "model/experiment_text.h"
#include "model/model_state.h"
#include "model/unsaved_changes.h"

void push_undo_snapshot() {
    ModelState& m = model();
    UndoSnapshot s;
    s.set_text("操作文本", serialise_circuit_text(Surface::ExperimentArea));
    s.set_int("灯坏效果", m.lamp_no_blackening);
    s.set_int("是否调零", m.manual_zeroing);
    s.set_int("当前实物元件号", m.current_component);
    s.set_text("右击电表名1", m.dial1_meter_name);
    s.set_text("右击电表名2", m.dial2_meter_name);
    s.set_int("当前表盘窗号", m.next_dial_window);
    s.set_text("右击电阻箱名", m.resistance_box_name);
    s.set_int("有多用表窗", m.multimeter_window_open);
    m.undo_stack.push(s);
    // Must follow the push, because the modified test compares the stack's new top.
    report_experiment_modified();
}
