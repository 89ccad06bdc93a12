// The multimeter window: the range selector and the ohm-zero knob turn by dragging, the zero
// screw by clicks; each gesture is one undo step. Also where its needle stands.
#include <cmath>

#include "instrument_fixture.h"
#include "render/apparatus_look.h"
#include "render/instruments/instrument_geometry.h"
#include "render/instruments/multimeter_drawing.h"
#include "solver/multimeter_ranges.h"

namespace {

using namespace multimeter_geometry;

QPoint around(int cx, int cy, double r, double deg) {
    const double a = deg * M_PI / 180.0;
    return QPoint(static_cast<int>(std::lround(cx + r * std::cos(a))), static_cast<int>(std::lround(cy + r * std::sin(a))));
}

// Points on a circle from one angle to another in steps of a few degrees.
std::vector<QPoint> arc_path(int cx, int cy, double r, double from, double to) {
    std::vector<QPoint> path;
    const int n = static_cast<int>(std::ceil(std::abs(to - from) / 5.0));
    for (int i = 0; i <= n; ++i) path.push_back(around(cx, cy, r, from + (to - from) * i / n));
    return path;
}

class MultimeterTest : public InstrumentWindowsTest {
protected:
    void SetUp() override {
        InstrumentWindowsTest::SetUp();
        add("电阻", "电阻1", "R1");
        const int i = add("多用表", "多用表1", "多用表1");
        model().multimeter_index = i;
        mm().state = 1;
        mm().emf_or_zero_angle = 222.6;
        mm().resistance = 90.0;
        mm().measured_resistance = kOverflowSentinel;
    }
    Component& mm() { return at1(model().components, model().multimeter_index); }
    QWidget* window() { return instruments().multimeter_window.data(); }
    QWidget* face() { return window()->findChild<QWidget*>("多用表画板"); }
};

TEST_F(MultimeterTest, OpensDockedAtTheCanvasRightEdgeAndTheMainWindowTop) {
    main_->move(30, 20);
    open_multimeter_window();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(model().multimeter_window_open, 1);
    EXPECT_EQ(window()->windowTitle(), QString("多用表1设置面板"));
    const QRect frame = window()->frameGeometry();
    EXPECT_EQ(frame.left() + frame.width(), canvas_->mapToGlobal(QPoint(canvas_->width(), 0)).x());
    EXPECT_EQ(frame.top(), main_->frameGeometry().top());

    window()->close();
    EXPECT_EQ(model().multimeter_window_open, 0);
    EXPECT_EQ(instruments().multimeter_window.data(), nullptr);
}

TEST_F(MultimeterTest, DraggingTheSelectorPointerChoosesTheRangeItStopsAt) {
    open_multimeter_window();
    // From "off" at the top clockwise round to position 12 (the 10 V range).
    drag(face(), arc_path(kSelectorX, kSelectorY, 50, selector_angle(1), selector_angle(1) + 11 * kSelectorStep));
    EXPECT_EQ(mm().state, 12);
    EXPECT_EQ(model().undo_stack.size(), 1u);
    EXPECT_NEAR(multimeter_needle_angle(mm()), mm().emf_or_zero_angle, 1e-9);  // nothing measured

    // A click on a range label jumps there: position 3 (×10).
    QTest::mouseClick(face(), Qt::LeftButton, Qt::NoModifier, around(kSelectorX, kSelectorY, kSelectorLabelRadius, selector_angle(3)));
    EXPECT_EQ(mm().state, 3);
    EXPECT_EQ(model().undo_stack.size(), 2u);
}

TEST_F(MultimeterTest, OhmZeroKnobTurnsWithThePointerWithinItsTravel) {
    open_multimeter_window();
    const double start = ohm_knob_pointer_angle(90.0);
    drag(face(), arc_path(kOhmKnobX, kOhmKnobY, 24, start, start + 30));
    EXPECT_NEAR(mm().resistance, 110.0, 1.0);  // 30 degrees of turn are 20 knob units (pixels round)
    EXPECT_EQ(model().undo_stack.size(), 1u);

    drag(face(), arc_path(kOhmKnobX, kOhmKnobY, 24, start, start + 170));
    EXPECT_NEAR(mm().resistance, kOhmKnobMax, 1e-9);
    EXPECT_EQ(model().undo_stack.size(), 2u);
}

TEST_F(MultimeterTest, ZeroScrewClicksTurnTheMechanicalZero) {
    open_multimeter_window();
    QTest::mouseClick(face(), Qt::LeftButton, Qt::NoModifier, QPoint(kScrewX + 8, kScrewY));
    QTest::mouseClick(face(), Qt::LeftButton, Qt::NoModifier, QPoint(kScrewX + 8, kScrewY));
    QTest::mouseClick(face(), Qt::LeftButton, Qt::NoModifier, QPoint(kScrewX - 8, kScrewY));
    EXPECT_NEAR(mm().emf_or_zero_angle, 223.2, 1e-9);
    EXPECT_EQ(model().undo_stack.size(), 3u);
}

TEST_F(MultimeterTest, QuickClicksOnTheZeroScrewTurnItOnceEach) {
    open_multimeter_window();
    quick_double_click(face(), QPoint(kScrewX + 8, kScrewY));
    EXPECT_NEAR(mm().emf_or_zero_angle, 223.8, 1e-9);
    EXPECT_EQ(model().undo_stack.size(), 2u);
}

TEST(MultimeterNeedle, ReadingsOnEachFunction) {
    struct Case {
        int position;
        double measured_resistance, voltage, current, knob, expected_share;
    };
    const Case cases[] = {
        {1, 0, 5, 5, 90, 0},                         // off: the needle rests
        {2, kOverflowSentinel, 0, 0, 90, 0},         // ohms, leads apart
        {2, 0, 0, 0, 90, 1},                         // ohms, leads touching: full deflection
        {2, 15, 0, 0, 90, 0.5},                      // the ×1 centre mark
        {4, 1500, 0, 0, 90, 0.5},                    // the ×100 centre mark
        {2, 0, 0, 0, 150, 1.1},                      // knob turned up stretches the deflection
        {11, 0, 2.5, 0, 90, 0.5},                    // 5 V range
        {19, 0, 0, 0.25, 90, 0.5},                   // 500 mA range
        {20, 0, 0, 9.0, 90, kNeedleMaxFraction},     // 5 A range overloaded
        {12, 0, -3.0, 0, 90, kNeedleMinFraction},    // leads reversed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const Component m = multimeter_showing(c.position, c.measured_resistance, c.voltage, c.current, c.knob);
        EXPECT_NEAR(multimeter_needle_angle(m), 225.0 + kSpan * std::min(c.expected_share, kNeedleMaxFraction), 1e-9);
    }
}

TEST(MultimeterSelector, PositionsSitEveryEighteenDegreesFromOffAtTheTop) {
    for (int p = 1; p <= 20; ++p) {
        const QPoint at = around(kSelectorX, kSelectorY, 80, selector_angle(p) + 7);  // a little past the mark
        EXPECT_EQ(selector_position_towards(at.x(), at.y()), p);
    }
    EXPECT_EQ(multimeter_range(1).mode, MultimeterMode::Off);
    EXPECT_EQ(multimeter_range(6).mode, MultimeterMode::Ohms);
    EXPECT_EQ(multimeter_range(16).mode, MultimeterMode::Volts);
    EXPECT_EQ(multimeter_range(17).mode, MultimeterMode::Amps);
    EXPECT_EQ(multimeter_range(0).mode, MultimeterMode::Off);
}

}  // namespace
