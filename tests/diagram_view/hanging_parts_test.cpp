// Circuits half wired, as a pupil leaves them mid-lesson: a part hanging behind another hanging
// part, or a group hanging from one net, is listed below the diagram rather than refused; and a
// multimeter still at selector 0 gets its symbol.
#include <gtest/gtest.h>

#include <algorithm>

#include "circuit_fixture.h"
#include "circuit_window_pictures.h"
#include "diagram/window/sheet_painter.h"
#include "test_app.h"

namespace {

using Texts = std::vector<std::string>;

TEST(HangingParts, AreListedUntilNothingDangles) {
    struct Case {
        const char* circuit;
        std::vector<FloatingBranch> floating;  // numbered 1, 2, … in this order
        std::vector<Texts> junctions;          // where branch k hung
    };
    const Case cases[] = {
        // L3 hangs from L2's far end, L2 from the plus pole.
        {"dangling_chain",
         {{"电灯2∧", 1, 1}, {"电灯3∧", 1, 1}},
         {{"电源1∧", "电灯1∧", "电灯2∧"}, {"电灯2∨", "电灯3∧"}}},
        // R1 ∥ R2 ∥ V1 from the plus pole, their other ends joined to nothing else.
        {"dangling_parallel_group", {{"拟组件2∧", 1, 3}}, {{"电源1∧", "电灯1∧", "电阻1∧", "电阻2∧", "电压表1∧"}}},
        // V1 ∥ M1 from the plus pole, M2 hanging behind them.
        {"dangling_meter_motor_pair",
         {{"拟组件2∧", 1, 2}, {"电动机2∧", 1, 1}},
         {{"电源1∧", "电灯1∧", "电压表1∧", "电动机1∧"}, {"电压表1∨", "电动机1∨", "电动机2∧"}}},
        // R1 and R2 from the plus pole to S1's outer contacts, L2 hanging from S1's middle: S1
        // with R1 and R2 hangs from the plus pole by the rail that joins R1 and R2.
        {"switch_group_hanging_by_its_rail",
         {{"拟组件2∨", 3.75, 1.25}, {"电灯2∧", 1, 1}},
         {{"电源1∧", "电灯1∧", "电阻1∨", "电阻2∨"}, {"双掷开关1◎", "电灯2∧"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.circuit);
        const DiagramPlan plan = plan_of_circuit(c.circuit);
        ASSERT_EQ(plan.refusal, DiagramRefusal::None);
        EXPECT_EQ(plan.floating, c.floating);
        std::vector<Texts> junctions;
        for (const Node& n : plan.junction_nodes) junctions.push_back(n.terminals);
        EXPECT_EQ(junctions, c.junctions);
        // The lamp across the supply is drawn above it, one row per hanging piece below.
        ASSERT_FALSE(plan.sheet.steps.empty());
        EXPECT_EQ(plan.sheet.steps[0].text, "电灯1∧");
        const long rows = std::count_if(plan.sheet.steps.begin(), plan.sheet.steps.end(), [](const DiagramStep& s) {
            return s.kind == DiagramStep::Kind::Ellipse;
        });
        EXPECT_EQ(rows, static_cast<long>(c.floating.size()));
    }
}

TEST(HangingParts, MultimeterAtSelectorZeroGetsItsSymbol) {
    ensure_app();
    const DiagramPlan plan = plan_of_circuit("multimeter_selector_zero");
    ASSERT_EQ(plan.refusal, DiagramRefusal::None);
    RecordingCanvas canvas(plan.sheet.canvas_width, plan.sheet.canvas_height);
    paint_diagram_sheet(canvas, plan, DiagramPaintChoices{Surface::ExperimentArea, 0});
    // The supply, the multimeter and the lamp: one picture each.
    const long pictures = std::count_if(canvas.calls.begin(), canvas.calls.end(),
                                        [](const std::string& call) { return call.rfind("picture ", 0) == 0; });
    EXPECT_EQ(pictures, 3);
}

TEST(HangingParts, WindowPictures) {
    expect_window_pictures({"dangling_chain", "dangling_parallel_group", "dangling_meter_motor_pair",
                            "multimeter_selector_zero"});
}

}  // namespace
