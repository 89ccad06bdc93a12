// Instrument windows under a real window manager on a small screen: the windows an undo brings
// back, the docked multimeter and resistance box all come up with their whole title bar on the
// screen, the dials with their frames at the top as the arrangement asks.
#include <QScreen>

#include "../common/window_manager_session.h"
#include "instrument_fixture.h"

namespace {

bool framed(const QWidget* w) { return w && w->frameGeometry() != w->geometry(); }

void settle(const std::vector<QWidget*>& windows) {
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* w : windows)
                if (!w || !w->isVisible() || !framed(w)) return false;
            return true;
        },
        5000))
        << "a window did not come up framed";
    QTest::qWait(400);
}

class PlacementOnScreenTest : public InstrumentWindowsTest {
protected:
    void SetUp() override {
        InstrumentWindowsTest::SetUp();
        set_instrument_screen_width(0);  // the real screen
        ASSERT_TRUE(QTest::qWaitFor([this] { return framed(main_.get()); }, 5000)) << "the main window got no frame";
    }
    static void expect_title_bar_on_screen(const QWidget* w) {
        const QRect frame = w->frameGeometry(), available = w->screen()->availableGeometry();
        EXPECT_GE(frame.top(), available.top()) << w->objectName().toStdString();
        EXPECT_GE(frame.left(), available.left()) << w->objectName().toStdString();
        EXPECT_LE(frame.right(), available.right()) << w->objectName().toStdString();
        // The client area starts below the caption.
        EXPECT_GT(w->geometry().top(), frame.top()) << w->objectName().toStdString();
    }
};

TEST_F(PlacementOnScreenTest, DialsAnUndoReopensStandWithTheirFramesAtTheTop) {
    if (!inside_window_manager()) return run_under_window_manager({1024, 768});
    add_two_meters();
    // As an undo snapshot restores them: both dials named, no window open yet.
    model().dial1_meter_name = "理想电流表1";
    model().dial2_meter_name = "理想电压表1";
    model().next_dial_window = 2;
    sync_instrument_windows_with_model();
    settle({dial_window(1), dial_window(2)});
    const int s = 1024 / 2;
    struct Expected { int n, left; };
    for (const Expected e : {Expected{1, s - 462}, Expected{2, s + 6}}) {
        SCOPED_TRACE(e.n);
        const QRect frame = dial_window(e.n)->frameGeometry();
        EXPECT_EQ(frame.topLeft(), QPoint(e.left, 0));
        expect_title_bar_on_screen(dial_window(e.n));
    }
    // Closing one moves the other to the middle, still by its frame.
    dial_window(1)->close();
    QTest::qWait(400);
    EXPECT_EQ(dial_window(2)->frameGeometry().topLeft(), QPoint(s - 228, 0));
}

TEST_F(PlacementOnScreenTest, DockedWindowsKeepTheirTitleBarsOnTheScreen) {
    if (!inside_window_manager()) return run_under_window_manager({1024, 768});
    // The experiment canvas near the top of the screen: docking at its bottom right would put a
    // tall window's caption above the screen.
    main_->setGeometry(0, 0, 1000, 300);
    canvas_->setGeometry(100, 40, 820, 200);
    QTest::qWait(300);
    add("电阻箱", "电阻箱1", "R1");
    model().components.push_back(multimeter_showing(1, 0, 0, 0, 90));
    model().components.back().id_name = "多用表1";
    model().multimeter_index = static_cast<int>(model().components.size());
    model().resistance_box_name = "电阻箱1";
    open_resistance_box_window();
    open_multimeter_window();
    QWidget* box = instruments().resistance_box_window.data();
    QWidget* meter = instruments().multimeter_window.data();
    settle({box, meter});
    for (QWidget* w : {box, meter}) expect_title_bar_on_screen(w);
    // The multimeter's right edge still lies on the canvas's right edge.
    const int canvas_right = canvas_->mapToGlobal(QPoint(0, 0)).x() + canvas_->width();
    EXPECT_EQ(meter->frameGeometry().left() + meter->frameGeometry().width(), canvas_right);
}

}  // namespace
