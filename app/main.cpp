#include <QApplication>
#include <fontconfig/fontconfig.h>
#include <thread>

#include "app/first_frame.h"
#include "app/main_window.h"
#include "app/qt_translations.h"
#include "model/model_state.h"
#include "platform/freed_memory.h"

int main(int argc, char** argv) {
    keep_freed_memory();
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
    return app.exec();
}
