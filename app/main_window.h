#pragma once
#include <QMainWindow>
#include <memory>

class PageWarmer;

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
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void warm_first_frame_memory();

    // The pixels of the first frame, made resident while the controls are built.
    std::unique_ptr<PageWarmer> pixels_warmer_;
    // Resizes before start() lays the window out are left to that layout.
    bool laid_out_ = false;
    // The first drawing of the area waits for the window's first appearance or a resize.
    bool draw_when_exposed_ = false;
};
