#include <QAccessible>
#include <QApplication>

#include "app/first_frame.h"
#include "app/main_window.h"
#include "app/qt_translations.h"
#include "model/model_state.h"
#include "platform/freed_memory.h"
#include "platform/resident_pages.h"

int main(int argc, char** argv) {
    keep_freed_memory();
    reset_model_state();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ampelora"));
    // Qt's accessibility bridge joins the session bus at the first change of a widget. Where no
    // bus runs, the bus library forks a helper to start one, and a fork write-protects every
    // private page: the next write to each faults again. Joined now, the fork finds the heap
    // small, and the heap made resident after it stays so. A helper thread may start only after
    // this: a child forked while another thread holds a lock (the allocator's) can wait on it for
    // ever.
    QAccessible::isActive();
    // Building and painting the window takes about 7 MB of heap.
    make_heap_room_resident(std::size_t{8} << 20);
    install_qt_chinese_translations();
    MainWindow window;
    report_first_frame_when_asked(window);
    const QStringList args = QApplication::arguments();
    window.start(args.size() > 1 ? args.at(1) : QString());
    return app.exec();
}
