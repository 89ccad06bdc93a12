#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "app/experiment_files.h"
#include "app/frame_state.h"
#include "handboard/board_window.h"
#include "app/main_controls.h"
#include "app/main_layout.h"
#include "app/main_menus.h"
#include "app/startup.h"
#include "app/toolbar_icons.h"
#include "model/unsaved_changes.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "render/solve.h"

MainWindow::MainWindow() {
    set_main_window(this);
    setWindowTitle(QStringLiteral("电学实验室[*]"));
    setWindowIcon(frame_icon(FrameIcon::Program));
    setMinimumSize(1000, 680);
    resize(1024, 700);
    prepare_program_state();
    build_main_controls(this);
    build_main_menus(this);
    connect_subsystems();
    if (QWidget* area = centralWidget()) area->installEventFilter(this);
    set_experiment_modified_listener([this](bool on) { setWindowModified(on); });
}

MainWindow::~MainWindow() {
    if (main_window() == this) set_experiment_modified_listener({});
    frame().component_box_buttons.clear();
    if (main_window() == this) set_main_window(nullptr);
}

void MainWindow::start(const QString& file_path) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableGeometry().size());
    showMaximized();
    laid_out_ = true;
    layout_main_window();
    finish_start_up(file_path);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (laid_out_ && watched == centralWidget() && event->type() == QEvent::Resize) {
        layout_main_window();
        render_experiment_area(0, 0);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program: the other windows go with it. Settings were
    // stored when they changed; an experiment with unsaved changes is offered for saving.
    if (!may_discard_experiment() || !close_hand_board_window()) {
        event->ignore();
        return;
    }
    store_file_dialog_folder();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
    event->accept();
}
