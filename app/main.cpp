#include <QApplication>
#include <fontconfig/fontconfig.h>
#include <thread>

#include "app/first_frame.h"
#include "app/main_window.h"
#include "app/qt_translations.h"
#include "model/model_state.h"
#include "platform/page_warmer.h"

int main(int argc, char** argv) {
    // Freed memory is kept for reuse, and the heap the window is built in is made resident on a
    // thread of its own from the start.
    const HeapRoom room = grow_heap_for_start_up(6 << 20);
    PageWarmer heap_warmer(room.begin, room.size);
    // The font configuration is read on a thread of its own while Qt connects to the display;
    // the first text the window lays out would wait for it otherwise (Qt's own call then finds
    // it read).
    std::thread font_configuration([] { FcInit(); });
    reset_model_state();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ampelora"));
    install_qt_chinese_translations();
    font_configuration.join();
    MainWindow window;
    report_first_frame_when_asked(window);
    const QStringList args = QApplication::arguments();
    window.start(args.size() > 1 ? args.at(1) : QString());
    heap_warmer.stop();
    return app.exec();
}
