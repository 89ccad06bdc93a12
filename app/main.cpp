#include <QAccessible>
#include <QApplication>

#include "app/first_frame.h"
#include "app/main_window.h"
#include "app/qt_translations.h"
#include "model/model_state.h"
#include "platform/freed_memory.h"

int main(int argc, char** argv) {
    keep_freed_memory();
    reset_model_state();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ampelora"));
    // Qt's accessibility bridge joins the session bus at the first change of a widget. Where no
    // bus runs, the bus library forks a helper to start one, and a fork copies the page tables
    // and write-protects every private page. Joined now, before the window is built, it leaves
    // little to copy and no warmed page to fault again.
    QAccessible::isActive();
    install_qt_chinese_translations();
    MainWindow window;
    report_first_frame_when_asked(window);
    const QStringList args = QApplication::arguments();
    window.start(args.size() > 1 ? args.at(1) : QString());
    return app.exec();
}
