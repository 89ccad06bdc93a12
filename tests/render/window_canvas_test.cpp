// With the main window's controls present, the area is drawn on "后台画板", copied to
// "显示画板", and the composed hint shows in the hint box (hidden when asked).
#include <gtest/gtest.h>

#include <QTextEdit>
#include <QWidget>

#include "render/experiment_area.h"
#include "render/render_hooks.h"
#include "model/model_state.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "render/apparatus_look.h"
#include "render/drawing_primitives.h"
#include "render/solve.h"
#include "tests/common/part_builder.h"
#include "test_app.h"

namespace {

class WindowCanvas : public ::testing::Test {
protected:
    // Each test builds a fresh window whose named children are the two canvases and the hint box.
    // Both canvases are synced to 300×200.
    void SetUp() override {
        ensure_app();
        reset_model_state();
        window = new QWidget;
        window->setObjectName("主窗口");
        front = new CanvasWidget("显示画板", window);
        back = new CanvasWidget("后台画板", window);
        front->resize(300, 200);
        back->resize(300, 200);
        front->sync_canvas_size();
        back->sync_canvas_size();
        hint = new QTextEdit(window);
        hint->setObjectName("实物提示超级编辑框");
        show_hints_in(hint);
        set_main_window(window);
    }
    void TearDown() override {
        // Cleared before the delete, so the render code is not left holding a deleted window.
        set_main_window(nullptr);
        delete window;
    }
    QWidget* window = nullptr;
    CanvasWidget* front = nullptr;
    CanvasWidget* back = nullptr;
    QTextEdit* hint = nullptr;
};

TEST_F(WindowCanvas, DrawsOnTheBackCanvasAndCopiesItToTheVisibleOne) {
    // With the window set, the back canvas is the one owned by the "后台画板" widget.
    EXPECT_EQ(&experiment_back_canvas(), &back->canvas());
    Wire w;
    w.points = {{10, 10}, {200, 10}};
    w.colour = 0x0000FF;
    model().wires.push_back(w);
    render_experiment_area(AreaCompose::RedrawOnly);
    EXPECT_EQ(back->canvas().image().pixelColor(100, 10), QColor(255, 0, 0));
    // After drawing, the visible canvas holds an identical copy of the back one.
    EXPECT_EQ(front->canvas().image(), back->canvas().image());
}

TEST_F(WindowCanvas, ComposedHintIsShownAndFilteredWhenHidden) {
    model().solver_status_text = "提示：电路畅通。";
    render_experiment_area(AreaCompose::RedrawAndReport);
    EXPECT_EQ(hint->toPlainText().toStdString(), "提示：电路畅通。");
    model().hint_hidden = 1;
    render_experiment_area(AreaCompose::RedrawAndReport);
    EXPECT_EQ(hint->toPlainText().toStdString(), "已隐藏电路提示，双击提示栏恢复显示。");
    // Hiding changes only the text shown in the box, not the status message.
    EXPECT_EQ(model().status_message, "提示：电路畅通。");  // the message itself is kept
    hint->setPlainText("unchanged");
    // RedrawOnly does not write to the hint box.
    render_experiment_area(AreaCompose::RedrawOnly);
    EXPECT_EQ(hint->toPlainText().toStdString(), "unchanged");
}

// The ammeter alone across the supply shorts it. The reading is ∞, and the needle is pinned at its
// maximum fraction of the span.
TEST_F(WindowCanvas, AnAmmeterAcrossTheSupplyIsPinnedBesideTheShortCircuitError) {
    Component cell = make_part("电源").state(4).build();
    cell.emf_or_zero_angle = 6.0;
    Component meter = make_part("流表双").state(2).at(120, 0).build();
    meter.display_name = "A1";
    meter.rated_current_or_range = 3.0;
    meter.emf_or_zero_angle = 230.8;
    model().components = {cell, meter};
    model().wires = {Wire{0, {{0, 0}, {120, 0}}, 0, "电源1∧", "流表双1∧"},
                     Wire{0, {{0, 40}, {120, 40}}, 0, "流表双1∨", "电源1∨"}};
    solve_circuit();
    EXPECT_EQ(hint->toPlainText().toStdString(),
              "错误：电源正负极短接！\n警告：A1的读数超出量程！\nA1示数：∞A");
    EXPECT_DOUBLE_EQ(meter_needle_angle(model().components[1]), 230.8 + kMeterSpan * kNeedleMaxFraction)
        << "the needle rests on its far stop";
}

// 6 V over 3000 Ω is 2 mA, two thirds of the 3 mA range. Reversed leads read -2mA, and the needle
// rests at its minimum fraction.
TEST_F(WindowCanvas, AGalvanometerReadsInTheUnitOfItsDialAndWarnsWhenWiredBackwards) {
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "backwards" : "forwards");
        Component cell = make_part("电源").state(4).build();
        cell.emf_or_zero_angle = 6.0;
        Component g = make_part("流计单").at(120, 0).build();
        g.display_name = "G1";
        g.rated_current_or_range = 0.003;
        g.emf_or_zero_angle = 230.8;
        Component r = make_part("电阻").at(240, 0).build();
        r.resistance = 3000.0;
        model().components = {cell, g, r};
        const std::string in = backwards ? "流计单1∨" : "流计单1∧";
        const std::string out = backwards ? "流计单1∧" : "流计单1∨";
        model().wires = {Wire{0, {{0, 0}, {120, 0}}, 0, "电源1∧", in},
                         Wire{0, {{120, 0}, {240, 0}}, 0, out, "电阻1∧"},
                         Wire{0, {{240, 0}, {0, 40}}, 0, "电阻1∨", "电源1∨"}};
        solve_circuit();
        const std::string reading = backwards ? "G1示数：-2mA" : "G1示数：2mA";
        const std::string expected =
            backwards ? "警告：G1的正负接线柱接反了，指针反偏！\n" + reading : "提示：电路畅通。\n" + reading;
        EXPECT_EQ(hint->toPlainText().toStdString(), expected);
        EXPECT_DOUBLE_EQ(meter_needle_angle(model().components[1]),
                         230.8 + kMeterSpan * (backwards ? kNeedleMinFraction : 2.0 / 3.0));
    }
}

}  // namespace

// Redraws requested while any CoalescedRedraws lives are held until the outermost one ends. Status
// text still updates at once.
TEST(CoalescedRedraws, AnEventDrawsOnceAndKeepsTheHintCurrent) {
    ensure_app();
    reset_model_state();
    ImageCanvas& canvas = experiment_back_canvas();
    // The canvas is shared by every test of the program: its size is put back at the end.
    const QSize kept = canvas.image().size();
    canvas.resize(60, 40);
    // Filled black so a white pixel can only come from a redraw.
    canvas.clear(0x000000);
    {
        const CoalescedRedraws outer;
        {
            const CoalescedRedraws inner;
            model().solver_status_text = "提示：电路畅通。";
            render_experiment_area(AreaCompose::RedrawAndReport);
            EXPECT_EQ(model().status_message, "提示：电路畅通。") << "the hint follows at once";
            render_experiment_area(AreaCompose::RedrawOnly);
        }
        EXPECT_EQ(canvas.image().pixelColor(5, 5), QColor(Qt::black)) << "held while an outer one lives";
    }
    EXPECT_EQ(canvas.image().pixelColor(5, 5), QColor(Qt::white)) << "drawn as the last one ends";
    canvas.clear(0x000000);
    { const CoalescedRedraws nothing_asked; }
    EXPECT_EQ(canvas.image().pixelColor(5, 5), QColor(Qt::black)) << "no redraw asked, none done";
    // Restores the shared canvas size for later tests.
    canvas.resize(kept.width(), kept.height());
}
