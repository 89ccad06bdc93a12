// Dial windows: which window takes a meter, where the windows stand, closing hand-over, and
// the zero screw.
#include "instrument_fixture.h"
#include "model/undo_snapshot.h"
#include "render/apparatus_look.h"
#include "render/experiment_area.h"
#include "render/instruments/dial_drawing.h"
#include "render/instruments/dial_window.h"
#include "render/instruments/instrument_geometry.h"

namespace {

// The fixture adds the two meters and then galvanometer G1 as component 3 with range 0.003. All
// three start with zero angle 230.8, so a screw step shows up as a change from that value.
class DialWindowsTest : public InstrumentWindowsTest {
protected:
    void SetUp() override {
        InstrumentWindowsTest::SetUp();
        add_two_meters();
        add("流计单", "理想电流计1", "G1");
        for (Component& c : model().components) c.emf_or_zero_angle = 230.8;
        comp(3).rated_current_or_range = 0.003;
    }
    // Returns -1 when the window does not exist, which lets the steps below use -1 for "closed".
    static int left_of(int n) { return dial_window(n) ? dial_window(n)->pos().x() : -1; }
};

TEST_F(DialWindowsTest, MetersAlternateBetweenTwoWindowsPlacedAroundTheMiddle) {
    struct Step {
        const char* meter;   // right-clicked meter, or "close1"/"close2" for the user closing a window
        int next;            // next_dial_window afterwards
        const char* name1;
        const char* name2;
        int left1, left2;    // -1: window closed
    };
    // next_dial_window holds the window last filled or left standing, and 0 once both are closed.
    // A lone window stands at kHalf - 228. A pair stands at kHalf - 462 and kHalf + 6. Re-asking
    // for a shown meter swaps the two places.
    const Step steps[] = {
        {"理想电流表1", 1, "理想电流表1", "", kHalf - 228, -1},
        {"理想电压表1", 2, "理想电流表1", "理想电压表1", kHalf - 462, kHalf + 6},
        {"理想电流计1", 1, "理想电流计1", "理想电压表1", kHalf - 462, kHalf + 6},
        {"理想电压表1", 2, "理想电流计1", "理想电压表1", kHalf + 6, kHalf - 462},  // already shown: to the front
        {"close2", 1, "理想电流计1", "", kHalf - 228, -1},
        {"理想电流表1", 2, "理想电流计1", "理想电流表1", kHalf - 462, kHalf + 6},
        {"close1", 2, "", "理想电流表1", -1, kHalf - 228},
        {"close2", 0, "", "", -1, -1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.meter);
        const std::string what = s.meter;
        if (what == "close1" || what == "close2") dial_window(what == "close1" ? 1 : 2)->close();
        else open_dial_window(what);
        // close() only schedules deletion. Delivering the deferred deletes lets the model and
        // dial_window see the closed window before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(model().next_dial_window, s.next);
        EXPECT_EQ(model().dial1_meter_name, s.name1);
        EXPECT_EQ(model().dial2_meter_name, s.name2);
        EXPECT_EQ(model().dial1_open, s.left1 >= 0 ? 1 : 0);
        EXPECT_EQ(model().dial2_open, s.left2 >= 0 ? 1 : 0);
        EXPECT_EQ(left_of(1), s.left1);
        EXPECT_EQ(left_of(2), s.left2);
        if (dial_window(1)) EXPECT_EQ(dial_window(1)->pos().y(), 0);
        if (dial_window(2)) EXPECT_EQ(dial_window(2)->pos().y(), 0);
    }
}

TEST_F(DialWindowsTest, HeightFollowsManualZeroingLessTheCaptionAdjustment) {
    struct Case { int manual_zeroing, caption_adjust, height; };
    // With manual zeroing on, the window is 310 tall; with it off, 232. The caption adjustment is
    // subtracted, so 310 - 6 = 304.
    for (const Case c : {Case{1, 0, 310}, Case{0, 0, 232}, Case{1, 6, 304}}) {
        model().manual_zeroing = c.manual_zeroing;
        model().caption_height_adjust = c.caption_adjust;
        open_dial_window("理想电流表1");
        EXPECT_EQ(dial_window(1)->height(), c.height);
        EXPECT_EQ(dial_window(1)->windowTitle(), QString("电流表A1（量程3A）"));
        close_dial_window(1);
    }
}

TEST_F(DialWindowsTest, ZeroScrewHalvesLightUpAndTurnTheZeroOneStepPerClick) {
    using namespace dial_geometry;
    model().manual_zeroing = 1;
    // The voltmeter starts 2.4 below the shared zero, at 228.4.
    comp(2).emf_or_zero_angle = 230.8 - 2.4;
    comp(2).state = 1;  // the 3 V range
    open_dial_window("理想电压表1");
    auto* canvas = dial_window(1)->findChild<CanvasWidget*>("表盘画板1");
    ASSERT_NE(canvas, nullptr);
    const QPoint left(kScrewX - 10, kScrewY), right(kScrewX + 10, kScrewY), away(20, 20);

    // Hovering the left half of the screw sets 1, the right half sets 2, and anywhere else clears
    // it to 0.
    hover(canvas, left);
    EXPECT_EQ(model().zero_screw_hover_1, 1);
    hover(canvas, right);
    EXPECT_EQ(model().zero_screw_hover_1, 2);
    hover(canvas, away);
    EXPECT_EQ(model().zero_screw_hover_1, 0);

    const size_t undo_before = model().undo_stack.size();
    // A right click adds one step and a left click takes one away. Three right clicks and one left
    // leave a net +2 × 0.6, giving 229.6. Each click that turns the screw pushes one undo entry.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, right);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, left);
    EXPECT_NEAR(comp(2).emf_or_zero_angle, 230.8 - 2.4 + 2 * 0.6, 1e-9);
    EXPECT_EQ(model().undo_stack.size(), undo_before + 4);
    // An unwired meter reads nothing: the needle rests on its (turned) zero.
    EXPECT_NEAR(meter_needle_angle(comp(2)), comp(2).emf_or_zero_angle, 1e-9);

    // A click beside the screw turns nothing and pushes nothing.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, away);
    EXPECT_EQ(model().undo_stack.size(), undo_before + 4);
}

TEST_F(DialWindowsTest, QuickClicksOnTheZeroScrewTurnItOnceEach) {
    using namespace dial_geometry;
    model().manual_zeroing = 1;
    open_dial_window("理想电流表1");
    auto* canvas = dial_window(1)->findChild<CanvasWidget*>("表盘画板1");
    // A quick double click on the left half counts as two clicks. It gives two steps down from
    // 230.8 and two undo entries, not one.
    quick_double_click(canvas, QPoint(kScrewX - 10, kScrewY));
    EXPECT_NEAR(comp(1).emf_or_zero_angle, 230.8 - 2 * kZeroScrewStep, 1e-9);
    EXPECT_EQ(model().undo_stack.size(), 2u);
}

TEST_F(DialWindowsTest, SwitchingManualZeroingOffHidesTheScrew) {
    using namespace dial_geometry;
    model().manual_zeroing = 1;
    open_dial_window("理想电流表1");
    // The window is refreshed by hand after the flag changes. It then drops back to kHeight, and a
    // click where the screw was changes nothing.
    model().manual_zeroing = 0;
    update_dial_window(1);
    EXPECT_EQ(dial_window(1)->height(), kHeight);
    auto* canvas = dial_window(1)->findChild<CanvasWidget*>("表盘画板1");
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(kScrewX - 10, kScrewY));
    EXPECT_DOUBLE_EQ(comp(1).emf_or_zero_angle, 230.8);
    EXPECT_TRUE(model().undo_stack.empty());
}

TEST_F(DialWindowsTest, ZeroScrewStopsAtTheEndOfItsTravel) {
    using namespace dial_geometry;
    model().manual_zeroing = 1;
    // The zero starts 0.3 short of its upper limit, so the first click can only move 0.3.
    comp(1).emf_or_zero_angle = kZeroAngle + kZeroScrewTravel - 0.3;
    open_dial_window("理想电流表1");
    auto* canvas = dial_window(1)->findChild<CanvasWidget*>("表盘画板1");
    // The turn is clamped at kZeroAngle + kZeroScrewTravel. Only the first click changed anything,
    // and the single undo entry shows the later two pushed nothing.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(kScrewX + 10, kScrewY));
    EXPECT_NEAR(comp(1).emf_or_zero_angle, kZeroAngle + kZeroScrewTravel, 1e-9);
    EXPECT_EQ(model().undo_stack.size(), 1u);
}

TEST(DialScales, SettableRangesPrintFiveStepsInPlainNumbers) {
    struct Case {
        const char* kind;
        double range;
        const char* numbers;
    };
    // Scales print six marks: zero and five equal steps to the range. The galvanometer's 0.003 A
    // prints in mA and 0.05 V prints in mV. 6000 prints as a plain integer.
    const Case cases[] = {
        {"流表单", 1.0, "0 0.2 0.4 0.6 0.8 1"},
        {"流计单", 0.003, "0 0.6 1.2 1.8 2.4 3"},         // in mA
        {"压表单", 0.05, "0 10 20 30 40 50"},              // in mV
        {"压表单", 300, "0 60 120 180 240 300"},
        {"压表单", 1000, "0 200 400 600 800 1000"},
        {"压表单", 6000, "0 1200 2400 3600 4800 6000"},   // not 1.2e+03
        {"流表单", 12.5, "0 2.5 5 7.5 10 12.5"},
    };
    for (const Case& c : cases) {
        Component m;
        m.kind = c.kind;
        (std::string(c.kind) == "压表单" ? m.rated_voltage_or_range : m.rated_current_or_range) = c.range;
        EXPECT_EQ(dial_scale_numbers(m).join(QLatin1Char(' ')).toStdString(), c.numbers) << c.kind << " " << c.range;
    }
}

TEST(NeedleAngles, DialsShowTheReadingsShareOfTheirRange) {
    struct Case {
        const char* kind;
        int state;
        double range_field, current, voltage, expected_share;
    };
    // The expected angle is the zero plus kSpan times reading over range. On a dual meter, state 1
    // uses the small range (0.6 A or 3 V), and states 2 and 0 use the range field. For example,
    // 0.3 A over 0.6 gives 0.5, and over 3 gives 0.1. Readings beyond the range, reversed readings
    // and the overflow sentinel rest at the stop fractions.
    const Case cases[] = {
        {"流表双", 1, 3.0, 0.3, 0, 0.5},     // small range 0.6 A
        {"流表双", 2, 3.0, 0.3, 0, 0.1},     // large range 3 A
        {"流表双", 0, 3.0, 1.5, 0, 0.5},     // no range terminal wired: 3 A
        {"压表双", 1, 15.0, 0, 1.5, 0.5},    // 3 V
        {"压表双", 2, 15.0, 0, 1.5, 0.1},    // 15 V
        {"流表单", 0, 1.0, 0.25, 0, 0.25},
        {"压表单", 0, 10.0, 0, 2.5, 0.25},
        {"流计单", 0, 0.003, 0.0015, 0, 0.5},
        {"流表单", 0, 1.0, 5.0, 0, kNeedleMaxFraction},     // over the range: against the stop
        {"流表单", 0, 1.0, -1.0, 0, kNeedleMinFraction},    // reversed: against the zero stop
        {"流表单", 0, 1.0, kOverflowSentinel, 0, kNeedleMaxFraction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " state " + std::to_string(c.state));
        Component m;
        m.kind = c.kind;
        m.state = c.state;
        m.emf_or_zero_angle = 228.4;
        (std::string(c.kind).rfind("压", 0) == 0 ? m.rated_voltage_or_range : m.rated_current_or_range) = c.range_field;
        m.current = c.current;
        m.voltage = c.voltage;
        EXPECT_NEAR(meter_needle_angle(m), 228.4 + dial_geometry::kSpan * c.expected_share, 1e-9);
    }
}

}  // namespace

namespace {
// A redraw with a new hint follows every change of the meter: its label, its range, its reading.
TEST_F(DialWindowsTest, ARedrawWithANewHintRefreshesTheOpenDial) {
    open_dial_window("理想电流表1");
    model().components[0].display_name = "A9";
    model().components[0].rated_current_or_range = 0.6;
    model().components[0].state = 1;
    // No update_dial_window call is made here. The area redraw with RedrawAndReport alone must
    // bring the open dial's title up to the new label and range.
    render_experiment_area(AreaCompose::RedrawAndReport);
    EXPECT_EQ(dial_window(1)->windowTitle(), QString("电流表A9（量程0.6A）"));
}
}  // namespace
