#include "app/main_window.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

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
#include "platform/resident_pages.h"
#include "render/experiment_area.h"

MainWindow::MainWindow() {
    set_main_window(this);
    setWindowTitle(QStringLiteral("电学实验室[*]"));
    setWindowIcon(frame_icon(FrameIcon::Program));
    setMinimumSize(1000, 680);
    resize(1024, 700);
    make_first_frame_resident();
    prepare_program_state();
    {
        // The tool bar's and the menu bar's overflow buttons get icons from Qt's own PNG files,
        // and the style draws group-box frames from another; Qt offers each file to every
        // image-format plugin before its built-in reader. With no plugin folders while the bars
        // are built and that frame is read into the pixmap cache, where the first paint finds
        // it, start-up loads none of those plugins and their libraries. The folders are back
        // before anything reads a picture file.
        const QStringList plugin_folders = QCoreApplication::libraryPaths();
        QCoreApplication::setLibraryPaths({});
        build_main_controls(this);
        build_main_menus(this);
        [[maybe_unused]] const QPixmap group_frame(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        QCoreApplication::setLibraryPaths(plugin_folders);
    }
    connect_subsystems();
    if (QWidget* area = centralWidget()) area->installEventFilter(this);
    set_experiment_modified_listener([this](bool on) { setWindowModified(on); });
}

// The first paint writes the whole window into its backing store, a thousand pages never
// touched before. The store is made now, as large as the window can appear (a maximised window
// comes out a little smaller and keeps the same memory), and the kernel makes its pages resident
// in one call before anything paints.
void MainWindow::make_first_frame_resident() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    create();
    QBackingStore* store = backingStore();
    if (!store) return;
    store->resize(screen->availableGeometry().size());
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) return;
    const auto* pixels = static_cast<const QImage*>(device);
    make_pages_resident(pixels->constBits(), static_cast<std::size_t>(pixels->sizeInBytes()));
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
    // A window manager usually resizes a maximised window before it first shows it: the area
    // is then drawn once, at its final size, by that resize or when the window appears.
    QWindow* shown = windowHandle();
    draw_when_exposed_ = shown && !shown->isExposed();
    if (draw_when_exposed_) shown->installEventFilter(this);
    finish_start_up(file_path, !draw_when_exposed_);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (laid_out_ && watched == centralWidget() && event->type() == QEvent::Resize) {
        layout_main_window();
        render_experiment_area(AreaCompose::RedrawOnly);
        draw_when_exposed_ = false;
    }
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        if (draw_when_exposed_) render_experiment_area(AreaCompose::RedrawOnly);
        draw_when_exposed_ = false;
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
