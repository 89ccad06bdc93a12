#include <QApplication>

#include "app/first_frame.h"
#include "app/main_window.h"
#include "app/qt_translations.h"
#include "model/model_state.h"

int main(int argc, char** argv) {
    reset_model_state();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ampelora"));
    install_qt_chinese_translations();
    MainWindow window;
    report_first_frame_when_asked(window);
    const QStringList args = QApplication::arguments();
    window.start(args.size() > 1 ? args.at(1) : QString());
    return app.exec();
}
