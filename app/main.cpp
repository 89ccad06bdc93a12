#include <QAccessible>
#include <QApplication>
#include <fontconfig/fontconfig.h>
#include <thread>

#include "app/first_frame.h"
#include "app/main_window.h"
#include "app/qt_translations.h"
#include "model/model_state.h"
#include "platform/freed_memory.h"
#include "platform/page_warmer.h"

int main(int argc, char** argv) {
    keep_freed_memory();
    // The font configuration is read on a thread of its own while Qt connects to the display;
    // the first text the window lays out would wait for it otherwise (Qt's own call then finds
    // it read).
    std::thread font_configuration([] { FcInit(); });
    reset_model_state();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ampelora"));
    // Qt's accessibility bridge joins the session bus at the first change of a widget. Where no
    // bus runs, the bus library forks a helper to start one, and a fork copies the page tables
    // and write-protects every private page. Joined now, before the heap is warmed and the window
    // built, it leaves little to copy and no warmed page to fault again.
    QAccessible::isActive();
    // The heap the window is built in, made resident on a thread of its own.
    const HeapRoom room = grow_heap_for_start_up(6 << 20);
    PageWarmer heap_warmer(room.begin, room.size);
    install_qt_chinese_translations();
    font_configuration.join();
    MainWindow window;
    report_first_frame_when_asked(window);
    const QStringList args = QApplication::arguments();
    window.start(args.size() > 1 ? args.at(1) : QString());
    heap_warmer.stop();
    return app.exec();
}
