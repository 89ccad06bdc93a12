#pragma once
#include <QMainWindow>

// The main window: the experiment area with its tool box, component box, settings panel and
// hint box. Creating it runs the first half of start-up (settings, controls, menus); start()
// shows it, lays it out, opens the file named on the command line and pushes the first undo
// snapshot.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;
    void start(const QString& file_path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void make_first_frame_resident();

    // Resizes before start() lays the window out are left to that layout.
    bool laid_out_ = false;
    // The first drawing of the area waits for the window's first appearance or a resize.
    bool draw_when_exposed_ = false;
};
