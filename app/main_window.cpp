#include "app/main_window.h"

MainWindow::MainWindow() { setWindowTitle(QStringLiteral("电学实验室")); resize(1024, 700); }

void MainWindow::start(const QString&) { showMaximized(); }
