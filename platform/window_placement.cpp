#include "platform/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The frame margins of the last window seen framed; before any, none (offscreen, tests).
QMargins g_known_margins;

QMargins margins_of(const QWidget* w) {
    const QRect frame = w->frameGeometry(), client = w->geometry();
    const QMargins m(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                     frame.bottom() - client.bottom());
    if (!m.isNull()) g_known_margins = m;
    return m.isNull() && !w->isVisible() ? g_known_margins : m;
}

QRect available_for(const QWidget* w, QPoint at) {
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen && w) screen = w->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Re-checks the position once the window manager has framed the window.
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget* w, QPoint wanted) : QObject(w), window_(w), wanted_(wanted) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == window_ && (e->type() == QEvent::Show || e->type() == QEvent::Move) && window_->isVisible()) {
            const QMargins m = margins_of(window_);
            if (!m.isNull() || e->type() == QEvent::Show) {
                const QRect frame = window_->frameGeometry();
                const QPoint to = frame_position_inside(wanted_, frame.size(), available_for(window_, frame.topLeft()));
                if (to != frame.topLeft()) window_->move(to);
                if (!m.isNull()) deleteLater();
            }
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    QPoint wanted_;
};

}  // namespace

QPoint frame_position_inside(QPoint wanted, QSize frame, const QRect& available) {
    if (available.isEmpty()) return wanted;
    const int x = std::max(available.left(), std::min(wanted.x(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(wanted.y(), available.bottom() + 1 - frame.height()));
    return {x, y};
}

void place_window_frame(QWidget* window, int left, int top) {
    if (!window) return;
    const QMargins m = margins_of(window);
    const QSize frame = window->size().grownBy(m);
    const QPoint to = frame_position_inside({left, top}, frame, available_for(window, {left, top}));
    window->move(to);  // a top-level window's position is its frame's
    if (!window->isVisible() || m.isNull()) {
        for (QObject* child : window->children())
            if (auto* old = dynamic_cast<FrameWatcher*>(child)) old->deleteLater();
        new FrameWatcher(window, {left, top});
    }
}

void keep_window_on_screen(QWidget* window) {
    if (!window) return;
    const QRect frame = window->frameGeometry();
    place_window_frame(window, frame.left(), frame.top());
}

QSize largest_client_size(const QWidget* window) {
    const QPoint at = window ? window->frameGeometry().topLeft() : QPoint();
    const QRect available = available_for(window, at);
    const QMargins m = window ? margins_of(window) : g_known_margins;
    return available.size().shrunkBy(m);
}
