// Under a real window manager a window's frame (caption and borders) arrives only after the
// window is shown; a placed window must still end with its frame where it was put, and with its
// whole title bar on the screen.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

#include "../common/window_manager_session.h"
#include "platform/window_placement.h"

namespace {

bool framed(const QWidget* w) { return w->frameGeometry() != w->geometry(); }

// Waits until the window manager has framed the window and the placement has settled.
void settle(QWidget* w) {
    QTest::qWaitFor([w] { return w->isVisible() && framed(w); }, 5000);
    QTest::qWait(300);
}

struct Case {
    const char* what;
    // Shows and places the window in some order.
    std::function<void(QWidget*, QPoint)> place;
    QPoint wanted;
    QSize client;
    QPoint expected;  // the frame's top left on a 1024 × 768 screen; x -1: against the right edge
};

TEST(WindowFrame, FramedWindowsLandWhereTheyWerePutWithTheTitleBarOnScreen) {
    if (!inside_window_manager()) return run_under_window_manager({1024, 768});
    // A main window first, as in the program: its frame tells the size of the next ones.
    QWidget main;
    main.setWindowTitle(QStringLiteral("主窗口"));
    main.resize(600, 400);
    main.show();
    settle(&main);
    const QRect available = main.screen()->availableGeometry();
    ASSERT_EQ(available, QRect(0, 0, 1024, 768));

    const auto before_show = [](QWidget* w, QPoint p) {
        place_window_frame(w, p.x(), p.y());
        w->show();
    };
    const auto as_it_shows = [](QWidget* w, QPoint p) {
        w->show();
        place_window_frame(w, p.x(), p.y());
    };
    const auto once_framed = [](QWidget* w, QPoint p) {
        w->show();
        settle(w);
        place_window_frame(w, p.x(), p.y());
    };
    const auto kept_on_screen = [](QWidget* w, QPoint p) {
        w->move(p);
        w->show();
        settle(w);
        keep_window_on_screen(w);
    };
    const Case cases[] = {
        {"top 0 before it shows", before_show, {100, 0}, {456, 310}, {100, 0}},
        {"top 0 right after it shows", as_it_shows, {100, 0}, {456, 310}, {100, 0}},
        {"top 0 once framed", once_framed, {300, 0}, {456, 310}, {300, 0}},
        {"past the right edge", before_show, {900, 0}, {456, 310}, {-1, 0}},
        {"above and left of the screen", as_it_shows, {-80, -300}, {420, 300}, {0, 0}},
        {"taller than the screen", once_framed, {50, 200}, {420, 900}, {50, 0}},
        {"moved off the screen by hand", kept_on_screen, {-200, -200}, {300, 200}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = std::make_unique<QWidget>(&main, Qt::Tool);
        w->setWindowTitle(QString::fromUtf8(c.what));
        w->resize(c.client);
        c.place(w.get(), c.wanted);
        settle(w.get());
        const QRect frame = w->frameGeometry();
        ASSERT_TRUE(framed(w.get())) << "the window manager gave the window no frame";
        const QPoint expected(c.expected.x() < 0 ? 1024 - frame.width() : c.expected.x(), c.expected.y());
        EXPECT_EQ(frame.topLeft(), expected);
        EXPECT_GE(frame.top(), available.top());
        EXPECT_EQ(window_frame_size(w.get()), frame.size());
    }
}

TEST(WindowFrame, LargestClientSizeLeavesRoomForTheFrame) {
    if (!inside_window_manager()) return run_under_window_manager({1024, 768});
    QWidget w;
    w.resize(300, 200);
    w.show();
    settle(&w);
    const QRect frame = w.frameGeometry(), client = w.geometry();
    const QSize largest = largest_client_size(&w);
    EXPECT_EQ(largest.width(), 1024 - (frame.width() - client.width()));
    EXPECT_EQ(largest.height(), 768 - (frame.height() - client.height()));
}

}  // namespace
