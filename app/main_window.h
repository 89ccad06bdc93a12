#pragma once
#include <QMainWindow>

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    // Lays the window out, shows it and opens the file named on the command line.
    void start(const QString& file_path);
};
