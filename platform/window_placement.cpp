#include "platform/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Frame margins last seen on a framed window, by window type (a window manager may give tool
// windows a smaller caption); a new window is placed with these until its own frame is known.
QHash<int, QMargins>& known_margins() {
    static QHash<int, QMargins> margins;
    return margins;
}

// Whether the window is on the screen (not merely about to be shown, as inside its show event).
bool native_shown(const QWidget* w) { return w->windowHandle() && w->windowHandle()->isVisible(); }

// The margins the platform reports for the window: under a window manager null until it has
// framed the shown window; the offscreen platform reports them as soon as the window exists.
QMargins reported_margins(const QWidget* w) {
    const QRect frame = w->frameGeometry(), client = w->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// The window's own margins once it is on the screen and framed; null before.
QMargins real_margins(const QWidget* w) {
    if (!native_shown(w)) return {};
    const QMargins m = reported_margins(w);
    if (!m.isNull()) known_margins().insert(static_cast<int>(w->windowType()), m);
    return m;
}

QMargins estimated_margins(const QWidget* w) {
    const QHash<int, QMargins>& known = known_margins();
    const auto own = known.find(static_cast<int>(w->windowType()));
    if (own != known.end()) return *own;
    if (known.isEmpty())  // learn from the windows already framed, the main window first of all
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w && !real_margins(top).isNull()) break;
    return known.isEmpty() ? QMargins() : *known.begin();
}

QMargins margins_of(const QWidget* w) {
    if (const QMargins real = real_margins(w); !real.isNull()) return real;
    return estimated_margins(w);
}

QRect available_for(const QWidget* w, QPoint at) {
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen && w) screen = w->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint inside_position(const QWidget* w, QPoint wanted, const QMargins& m) {
    return frame_position_inside(wanted, w->size().grownBy(m), available_for(w, wanted));
}

// Until the window manager frames a window, its frame is an estimate: this watcher looks again
// once the frame is there and moves the window where it was meant to go.
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget* w, QPoint wanted) : QObject(w), window_(w), wanted_(wanted) {
        setObjectName(QStringLiteral("frame_watcher"));
        w->installEventFilter(this);
        timer_.setInterval(25);
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        if (native_shown(w)) timer_.start();
    }

    void cancel() {
        timer_.stop();
        if (window_) window_->removeEventFilter(this);
        deleteLater();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == window_ && (e->type() == QEvent::Show || e->type() == QEvent::Move)) {
            if (!timer_.isActive()) timer_.start();
            look();
        }
        return false;
    }

private:
    void look() {
        if (!window_) return;
        // Where no window manager ever frames the window, give up after a few seconds.
        const bool waited_enough = ++looks_ >= 120;
        if (!native_shown(window_)) {
            if (waited_enough) cancel();
            return;
        }
        const QMargins m = real_margins(window_);
        if (m.isNull() && !waited_enough) return;
        cancel();
        const QPoint to = inside_position(window_, wanted_, m);
        if (to != window_->frameGeometry().topLeft()) window_->move(to);
    }

    QPointer<QWidget> window_;
    QPoint wanted_;
    QTimer timer_;
    int looks_ = 0;
};

// A new placement replaces what an earlier one still meant to correct.
void stop_watching(QWidget* window) {
    for (QObject* child : window->children())
        if (auto* old = dynamic_cast<FrameWatcher*>(child)) old->cancel();
}

}  // namespace

QPoint frame_position_inside(QPoint wanted, QSize frame, const QRect& available) {
    if (available.isEmpty()) return wanted;
    const int x = std::max(available.left(), std::min(wanted.x(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(wanted.y(), available.bottom() + 1 - frame.height()));
    return {x, y};
}

void place_window_frame(QWidget* window, int left, int top) {
    if (!window) return;
    stop_watching(window);
    const QPoint wanted(left, top);
    const QMargins real = real_margins(window);
    const QMargins m = margins_of(window);
    const QPoint to = inside_position(window, wanted, m);
    // A top-level window's position is its frame's, except while it is shown but not yet framed:
    // then Qt places the client area there and the caption would land above it.
    if (native_shown(window) && real.isNull()) window->move(to + QPoint(m.left(), m.top()));
    else window->move(to);
    if (real.isNull()) new FrameWatcher(window, wanted);
}

void keep_window_on_screen(QWidget* window) {
    if (!window) return;
    const QRect frame = window->frameGeometry();
    place_window_frame(window, frame.left(), frame.top());
}

QSize window_frame_size(const QWidget* window) {
    return window ? window->size().grownBy(margins_of(window)) : QSize();
}

QSize largest_client_size(const QWidget* window) {
    const QPoint at = window ? window->frameGeometry().topLeft() : QPoint();
    const QRect available = available_for(window, at);
    QMargins m;
    if (window) m = reported_margins(window).isNull() ? margins_of(window) : reported_margins(window);
    else if (!known_margins().isEmpty()) m = *known_margins().begin();
    return available.size().shrunkBy(m);
}
