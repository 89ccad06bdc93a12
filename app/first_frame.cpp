#include "app/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <unistd.h>

namespace {

// Watches the application's events for the first expose of the window. A widget window paints
// and flushes while it handles that expose, so the byte goes out from the next turn of the event
// loop, after the frame.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& window, int fd) : window_(window), fd_(fd) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || !watched->isWindowType()) return false;
        auto* shown = static_cast<QWindow*>(watched);
        if (shown != window_.windowHandle() || !shown->isExposed()) return false;
        QCoreApplication::instance()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            const char byte = 1;
            [[maybe_unused]] const ssize_t written = ::write(fd_, &byte, 1);
            ::close(fd_);
            deleteLater();
        });
        return false;
    }

private:
    QWidget& window_;
    int fd_;
};

}  // namespace

void report_first_frame_when_asked(QWidget& window) {
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("EL_FIRST_FRAME_FD", &ok);
    if (!ok || fd < 0) return;
    QCoreApplication::instance()->installEventFilter(new FirstFrameWatch(window, fd));
}
