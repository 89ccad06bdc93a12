// The reference for the process start-up benchmark: a bare Qt main window, as large and as
// maximised as the program's, that reports its first frame in the same way.
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include "app/first_frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare window"));
    report_first_frame_when_asked(window);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window.resize(screen->availableGeometry().size());
    window.showMaximized();
    return app.exec();
}
