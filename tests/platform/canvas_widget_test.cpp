/*
 * Tests that CanvasWidget passes mouse and wheel input to its handler callbacks and shows its
 * ImageCanvas. Recorder builds a shown 200x150 widget whose press, release and double-click
 * handlers each append a line of event name, point, button code and shift code, and each test
 * compares that list with the sequence it expects. The wheel test sends events straight to the
 * widget and collects the notches each one reports, and the last test grabs the widget to check
 * the colours it shows.
 */
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/canvas_widget.h"

namespace {

// A shown canvas control that writes down each handler call.
struct Recorder {
    // The name given at construction becomes the widget's objectName.
    CanvasWidget widget{"显示画板"};
    std::vector<std::string> calls;

    Recorder() {
        // Returns a handler that labels each recorded call with the event name passed in.
        auto note = [this](const char* what) {
            return [this, what](const CanvasMouse& m) {
                calls.push_back(std::string(what) + " " + std::to_string(m.x) + "," + std::to_string(m.y) + " b" +
                                std::to_string(m.button) + " s" + std::to_string(m.shift));
            };
        };
        widget.on_press = note("press");
        widget.on_release = note("release");
        widget.on_double_click = note("double");
        widget.resize(200, 150);
        widget.show();
        // Waits for the window to be exposed so that sent events and grab reach a real window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }
};

}  // namespace

TEST(CanvasWidget, MouseEventsReachTheHandlersWithButtonAndPoint) {
    Recorder r;
    EXPECT_EQ(r.widget.objectName(), "显示画板");
    EXPECT_EQ(r.widget.canvas().width(), 200);
    // Right is button 2 and middle 4; Shift with Control gives shift code 3 and Alt alone 4, and a
    // release with no modifier held gives 0.
    QTest::mousePress(&r.widget, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(30, 40));
    QTest::mouseRelease(&r.widget, Qt::RightButton, Qt::NoModifier, QPoint(31, 41));
    QTest::mousePress(&r.widget, Qt::MiddleButton, Qt::AltModifier, QPoint(5, 6));
    QTest::mouseRelease(&r.widget, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 6));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"press 30,40 b2 s3", "release 31,41 b2 s0", "press 5,6 b4 s4",
                                                  "release 5,6 b4 s0"}));
}

TEST(CanvasWidget, DoubleClickRunsThePressHandlerOnlyOnce) {
    Recorder r;
    // Through the window system, as a real double click comes: press, release, press, release.
    QTest::mouseDClick(r.widget.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    // The second press arrives only as "double", never also as "press".
    EXPECT_EQ(r.calls, (std::vector<std::string>{"press 50,60 b1 s0", "release 50,60 b1 s0", "double 50,60 b1 s0",
                                                  "release 50,60 b1 s0"}));
}

TEST(CanvasWidget, WheelTurnsSmallerThanANotchAddUp) {
    Recorder r;
    std::vector<int> notches;
    r.widget.on_wheel = [&](const CanvasMouse& m) { notches.push_back(m.notches); };
    // 120 is one notch; the two 60s add up to the second.
    for (int delta : {120, 60, 60, 40, -240, 240}) {
        QWheelEvent e(QPointF(20, 20), r.widget.mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&r.widget, &e);
    }
    // 40 left over, then -200 gives one notch back with -80 left, which 240 turns into one forward.
    EXPECT_EQ(notches, (std::vector<int>{1, 0, 1, 0, -1, 1}));
}

TEST(CanvasWidget, ShowsAOneColourPictureAndWhatIsDrawnOnIt) {
    Recorder r;
    ImageCanvas& c = r.widget.canvas();
    c.clear(0xFF0000);  // blue, 0x00BBGGRR
    ASSERT_TRUE(c.uniform_colour());
    // The widget paints the uniform colour over its whole area, corner to corner.
    QImage shown = r.widget.grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(199, 149), QColor(Qt::blue));
    c.set_pen(1, 0x0000FF);
    c.line(0, 10, 100, 10);
    shown = r.widget.grab().toImage();
    // Once drawn on, the widget shows the line on row 10 while row 11 stays blue.
    EXPECT_EQ(shown.pixelColor(50, 10), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(50, 11), QColor(Qt::blue));
}
