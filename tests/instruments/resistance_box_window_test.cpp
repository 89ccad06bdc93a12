// The resistance-box window: opening from the panel's value, turning a knob by dragging one of
// its digits, docking and closing.
#include <QLabel>
#include <cmath>

#include "instrument_fixture.h"
#include "render/instruments/instrument_geometry.h"
#include "render/instruments/resistance_box_window.h"

namespace {

// Where digit `digit` of knob `knob` stands while the knob shows `shown` (between two digits
// for a fractional one).
QPoint digit_point(int knob, int shown, double digit) {
    using namespace resistance_box_geometry;
    const double deg = (270.0 + (digit - shown) * kDigitStep) * M_PI / 180.0;
    return QPoint(static_cast<int>(std::lround(kKnobX[knob] + 50 + 36 * std::cos(deg))),
                  static_cast<int>(std::lround(kKnobY[knob] + 50 + 36 * std::sin(deg))));
}

// Points along the knob's circle from one digit place to another, the short way round.
std::vector<QPoint> turn_path(int knob, int shown, int from_digit, int to_place_digit) {
    std::vector<QPoint> path;
    const int steps = to_place_digit - from_digit;
    for (int i = 0; i <= std::abs(steps) * 4; ++i) {
        path.push_back(digit_point(knob, shown, from_digit + steps * (i / (std::abs(steps) * 4.0))));
    }
    return path;
}

class ResistanceBoxTest : public InstrumentWindowsTest {
protected:
    void SetUp() override {
        InstrumentWindowsTest::SetUp();
        box_ = add("电阻箱", "电阻箱1", "R1");
        comp(box_).resistance = 10.0;
        small_box_->setText("10");
        large_box_->setText("10");
        model().resistance_box_name = "电阻箱1";
        model().current_component = box_;  // the right click shows the box in the panel
    }
    QWidget* window() { return instruments().resistance_box_window.data(); }
    QWidget* knob_canvas() { return window()->findChild<QWidget*>("电阻箱画板"); }
    QString status() { return window()->findChild<QLabel*>("电阻箱状态条")->text(); }
    int box_ = 0;
};

TEST_F(ResistanceBoxTest, OpensWithThePanelValueDockedInTheCanvasCorner) {
    small_box_->setText("2.5");  // the panel's text, not the record, gives the starting value
    open_resistance_box_window();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(model().resistance_box_open, 1);
    EXPECT_EQ(instruments().resistance_box_knob_pictures.size(), 10u);
    EXPECT_EQ(window()->windowTitle(), QString("电阻箱设置面板—R1"));
    EXPECT_EQ(status(), QString("当前阻值为：2.5Ω， 把旋钮数字拖转到另一位置可改变电阻值。"));
    const QPoint canvas_bottom_right = canvas_->mapToGlobal(QPoint(canvas_->width(), canvas_->height()));
    const QRect frame = window()->frameGeometry();
    EXPECT_EQ(frame.left() + frame.width(), canvas_bottom_right.x());
    EXPECT_EQ(frame.top() + frame.height(), canvas_bottom_right.y());
}

TEST_F(ResistanceBoxTest, DraggingADigitToTheMarkerSetsThatDigit) {
    open_resistance_box_window();
    const size_t undo_before = model().undo_stack.size();
    // Tens knob (index 2) shows 1; carry its digit 4 round to the marker at the top.
    drag(knob_canvas(), turn_path(2, 1, 4, 1));
    EXPECT_DOUBLE_EQ(comp(box_).resistance, 40.0);
    EXPECT_EQ(small_box_->text(), QString("40"));
    EXPECT_EQ(large_box_->text(), QString("40"));
    EXPECT_EQ(status(), QString("当前阻值为：40Ω， 把旋钮数字拖转到另一位置可改变电阻值。"));
    EXPECT_EQ(model().undo_stack.size(), undo_before + 1);  // one snapshot for the whole drag

    // Tenths knob (index 4) shows 0: carry its 9 (just left of the marker) to the top.
    drag(knob_canvas(), turn_path(4, 0, 9, 10));
    EXPECT_DOUBLE_EQ(comp(box_).resistance, 40.9);
    EXPECT_EQ(model().undo_stack.size(), undo_before + 2);
}

TEST_F(ResistanceBoxTest, TurningAKnobLeavesThePanelOfAnotherComponentAlone) {
    open_resistance_box_window();
    // The user picks a resistor on the canvas: the panel now shows its 33 ohms.
    const int resistor = add("电阻", "电阻1", "R2");
    model().current_component = resistor;
    small_box_->setText("33");
    large_box_->setText("33");
    drag(knob_canvas(), turn_path(2, 1, 4, 1));
    EXPECT_DOUBLE_EQ(comp(box_).resistance, 40.0);
    EXPECT_EQ(small_box_->text(), QString("33"));
    EXPECT_EQ(large_box_->text(), QString("33"));
}

TEST_F(ResistanceBoxTest, ADragThatEndsWhereItBeganPushesNothing) {
    open_resistance_box_window();
    auto path = turn_path(3, 0, 0, 2);
    auto back = turn_path(3, 0, 2, 0);
    path.insert(path.end(), back.begin(), back.end());
    drag(knob_canvas(), path);
    EXPECT_DOUBLE_EQ(comp(box_).resistance, 10.0);
    EXPECT_TRUE(model().undo_stack.empty());
    // A press beside every knob grabs nothing.
    drag(knob_canvas(), {QPoint(5, 300), QPoint(60, 300)});
    EXPECT_TRUE(model().undo_stack.empty());
}

TEST_F(ResistanceBoxTest, ClosingForgetsTheBoxAndItsPictures) {
    open_resistance_box_window();
    window()->close();
    EXPECT_EQ(model().resistance_box_open, 0);
    EXPECT_EQ(model().resistance_box_name, "");
    EXPECT_TRUE(instruments().resistance_box_knob_pictures.empty());
    EXPECT_EQ(instruments().resistance_box_window.data(), nullptr);
}

TEST(ResistanceBoxDigits, SplitsIntoThousandsDownToTenths) {
    struct Case { double value; std::array<int, 5> digits; };
    const Case cases[] = {
        {1234.5, {1, 2, 3, 4, 5}},
        {0.3, {0, 0, 0, 0, 3}},        // 0.3 * 10 is 2.9999…: rounded, not cut
        {10, {0, 0, 1, 0, 0}},
        {9999.9, {9, 9, 9, 9, 9}},
        {0, {0, 0, 0, 0, 0}},
        {-5, {0, 0, 0, 0, 0}},
        {25000, {9, 9, 9, 9, 9}},
        {1e20, {9, 9, 9, 9, 9}},       // beyond long long once in tenths
        {std::nan(""), {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(resistance_box_digits(c.value), c.digits) << c.value;
}

}  // namespace
