// The driver's plan painted on a recording canvas: the elements through the drawing frame, the
// joining wires, and the floating list with its numbers and junction markers.
#include <gtest/gtest.h>

#include <algorithm>

#include "circuit_fixture.h"
#include "diagram/window/sheet_painter.h"
#include "test_app.h"

namespace {

std::vector<std::string> painted(const std::string& circuit, int power_direction = 0) {
    load_experiment_circuit(circuit);
    const DiagramPlan plan = plan_simplified_diagram(view_of(Surface::ExperimentArea), power_direction);
    RecordingCanvas canvas(plan.sheet.canvas_width, plan.sheet.canvas_height);
    paint_diagram_sheet(canvas, plan, DiagramPaintChoices{Surface::ExperimentArea, power_direction});
    return canvas.calls;
}

bool has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Index of the first call equal to `call` at or after `from`, or -1.
long find_from(const std::vector<std::string>& calls, const std::string& call, long from = 0) {
    const auto it = std::find(calls.begin() + from, calls.end(), call);
    return it == calls.end() ? -1 : it - calls.begin();
}

TEST(DiagramPaint, LampAboveSupplyJoinedByTwoWires) {
    ensure_app();
    const auto calls = painted("supply_lamp");
    // The lamp's leads at the middle of its box (30, 30, 288, 56): centre x 174, y 58.
    const long lamp_lead = find_from(calls, "line 30,58 159,58");
    const long left_wire = find_from(calls, "line 30,58 30,134");
    const long right_wire = find_from(calls, "line 318,58 318,134");
    // The supply's leads at the middle of its box (30, 106, 288, 56).
    const long supply_lead = find_from(calls, "line 30,134 159,134");
    ASSERT_GE(lamp_lead, 0);
    ASSERT_GE(left_wire, 0);
    ASSERT_GE(right_wire, 0);
    ASSERT_GE(supply_lead, 0);
    EXPECT_LT(lamp_lead, left_wire);
    EXPECT_LT(right_wire, supply_lead);
}

TEST(DiagramPaint, OtherPowerDirectionTurnsTheSupplyRound) {
    ensure_app();
    const auto right = painted("supply_lamp", 1);
    // The wires stay where they were.
    EXPECT_TRUE(has(right, "line 30,58 30,134"));
    EXPECT_TRUE(has(right, "line 318,58 318,134"));
    // The cell's picture shows its positive plate on the other side.
    QImage pictures[2];
    for (int direction : {0, 1}) {
        load_experiment_circuit("supply_lamp");
        const DiagramPlan plan = plan_simplified_diagram(view_of(Surface::ExperimentArea), direction);
        ImageCanvas canvas(plan.sheet.canvas_width, plan.sheet.canvas_height);
        paint_diagram_sheet(canvas, plan, DiagramPaintChoices{Surface::ExperimentArea, direction});
        pictures[direction] = canvas.image().copy(130, 106, 88, 56);
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_EQ(pictures[0], pictures[1].mirrored(true, false));
}

TEST(DiagramPaint, ShortedSupplyIsClosedByALoopBelowIt) {
    ensure_app();
    const auto calls = painted("switch_across_poles");
    // Both the right wire and the loop end at (318, 78), which neither draws: the wire is drawn
    // a pixel longer to close the corner.
    for (const char* line : {"line 30,58 30,78", "line 318,58 318,79", "line 30,78 318,78"})
        EXPECT_TRUE(has(calls, line)) << line;
}

TEST(DiagramPaint, FloatingBranchIsNumberedAndMarkedWhereItHung) {
    ensure_app();
    const auto calls = painted("hanging_lamp");
    EXPECT_TRUE(has(calls, "text 30,151 相关编号游离电路："));
    EXPECT_TRUE(has(calls, "text 30,193 1"));
    EXPECT_TRUE(has(calls, "ellipse 36,197 41,202"));
    // The hanging lamp's box is (40, 171, 96, 56); its entry end carries the grey marker 1 on the
    // left, as do the lamp and the supply end it hung from in the main drawing (right side).
    EXPECT_TRUE(has(calls, "line 52,199 52,189"));
    EXPECT_TRUE(has(calls, "text 50,174 1"));
    EXPECT_TRUE(has(calls, "line 282,58 282,48"));
    EXPECT_TRUE(has(calls, "line 282,134 282,124"));
}

}  // namespace
