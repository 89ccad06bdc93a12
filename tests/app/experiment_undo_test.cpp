// "后退" returns the experiment area to the snapshot below the top of the undo stack.
#include <QAction>

#include "app/experiment_undo.h"
#include "frame_fixture.h"
#include "model/experiment_text.h"
#include "model/undo_snapshot.h"
#include "platform/controls.h"

namespace {

// Appends a component at height 100 to the model's list without taking a snapshot, so a test must
// call push_undo_snapshot itself for the placement to be undoable.
void place(const char* id, const char* kind, int x) {
    Component c;
    c.id_name = id;
    c.kind = kind;
    c.x = x;
    c.y = 100;
    model().components.push_back(c);
}

// Goes through the menu command rather than undo_experiment, so the action's connection to undo is
// exercised as well.
void undo_by_menu() { control<QAction>(QStringLiteral("后退"))->trigger(); }

}  // namespace

// The stack grows from 1 to 3 snapshots; each undo drops the top and restores the one below, so
// the trace is 3 → 2 (the supply alone) → 1 (empty) → 1.
TEST_F(FrameTest, UndoStepsBackOneSnapshotAtATime) {
    ASSERT_EQ(model().undo_stack.size(), 1u);  // the empty area of start-up
    place("电源1", "电源", 100);
    push_undo_snapshot();
    const std::string one = serialise_circuit_text(Surface::ExperimentArea);
    place("电灯1", "电灯", 300);
    model().current_component = 2;
    push_undo_snapshot();

    undo_by_menu();
    EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), one);
    EXPECT_EQ(model().undo_stack.size(), 2u);
    undo_by_menu();
    EXPECT_TRUE(model().components.empty());
    EXPECT_EQ(model().undo_stack.size(), 1u);
    undo_by_menu();  // the last snapshot stays
    EXPECT_TRUE(model().components.empty());
    EXPECT_EQ(model().undo_stack.size(), 1u);
}

TEST_F(FrameTest, UndoRestoresTheViewStateOfTheSnapshot) {
    place("多用表2", "多用表", 50);  // a file's multimeter need not be number 1
    place("电流表1", "流表双", 200);
    model().current_component = 2;
    model().dial1_meter_name = "电流表1";
    model().next_dial_window = 2;
    model().multimeter_window_open = 1;
    model().manual_zeroing = 1;
    // This snapshot must hold the view state set above as well as the components, since the undo
    // below is expected to bring all of it back.
    push_undo_snapshot();
    // A later edit that changed all of it.
    model().components.erase(model().components.begin());
    model().current_component = 1;
    model().dial1_meter_name.clear();
    model().next_dial_window = 0;
    model().multimeter_window_open = 0;
    model().manual_zeroing = 0;
    // lamp_no_blackening changes only after the first snapshot, so the restore must return it to
    // 0.
    model().lamp_no_blackening = 1;
    push_undo_snapshot();

    // Pops the second snapshot and restores the first one.
    undo_experiment();
    const ModelState& m = model();
    ASSERT_EQ(m.components.size(), 2u);
    // 多用表2 is first in the restored list and nothing sets multimeter_index, so the expected 1 is a
    // 1-based position found by kind.
    EXPECT_EQ(m.multimeter_index, 1) << "recomputed from the restored list, by kind";
    EXPECT_EQ(m.current_component, 2);
    EXPECT_EQ(m.dial1_meter_name, "电流表1");
    EXPECT_EQ(m.next_dial_window, 2);
    EXPECT_EQ(m.multimeter_window_open, 1);
    EXPECT_EQ(m.manual_zeroing, 1);
    EXPECT_EQ(m.lamp_no_blackening, 0);
    // The menu checks follow the restored model: manual zeroing 1 shows checked, and
    // lamp_no_blackening 0 also shows 灯坏效果 checked, so that item reads inverted.
    EXPECT_TRUE(control<QAction>(QStringLiteral("手动调零"))->isChecked());
    EXPECT_TRUE(control<QAction>(QStringLiteral("灯坏效果"))->isChecked());
}

// With no snapshot at all, undo must leave the current components as they are rather than clearing
// them.
TEST_F(FrameTest, UndoWithAnEmptyStackDoesNothing) {
    model().undo_stack.clear();
    place("电源1", "电源", 100);
    undo_experiment();
    EXPECT_EQ(model().components.size(), 1u);
}
