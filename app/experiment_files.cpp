/*
 * Reads and writes experiment and hand-drawing files through the drawing-file layer, and keeps the
 * frame in step: the stored path, the window title, the undo stack and the modified mark. An
 * experiment load reads the file first. Only when that succeeds does it empty the area, parse,
 * solve and restart undo, so a file that cannot be read leaves the current experiment as it was.
 * Only experiment saves update the path and clear the modified mark; hand drawings keep no path
 * and no undo.
 */
#include "app/experiment_files.h"

#include <QFileInfo>
#include <QLabel>
#include <QWidget>

#include "app/box_pictures.h"
#include "app/frame_state.h"
#include "app/main_layout.h"
#include "editor/editor_controls.h"
#include "editor/tool_box.h"
#include "handboard/board_redraw.h"
#include "handboard/board_tools.h"
#include "handboard/board_window.h"
#include "model/canvas_state.h"
#include "model/drawing_file.h"
#include "model/experiment_text.h"
#include "model/model_state.h"
#include "model/undo_snapshot.h"
#include "model/unsaved_changes.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "render/experiment_area.h"
#include "render/instruments/instrument_windows.h"
#include "render/solve.h"

namespace {

// Dialog titles and filters for the two kinds; each filter is a description, a bar, then the
// pattern.
const QString kOpenTitle1 = QStringLiteral("打开实验文件：");
const QString kSaveTitle1 = QStringLiteral("保存实验文件：");
const QString kFilter1 = QStringLiteral("电路实验文件(*.aie)|*.aie");
const QString kOpenTitle2 = QStringLiteral("打开手绘文件：");
const QString kSaveTitle2 = QStringLiteral("保存手绘文件：");
const QString kOpenFilter2 = QStringLiteral("电路实验文件(*.aip)|*.aip");
const QString kSaveFilter2 = QStringLiteral("电路手绘文件(*.aip)|*.aip");

void show_file_error(const std::string& message) {
    show_message(QString::fromStdString(message), QStringLiteral("提示"), MsgIcon::Warning);
}

// Only the file name is shown, not its folder: "/a/b/c.aie" gives "c.aie[*] - 电学实验室", and an empty
// path gives the bare program title.
void show_experiment_path_in_title() {
    QWidget* w = main_window();
    if (!w) return;
    const QString& path = frame().experiment_path;
    // "[*]" is where Qt shows the modified mark (setWindowModified).
    w->setWindowTitle(path.isEmpty() ? QStringLiteral("电学实验室[*]")
                                     : QStringLiteral("%1[*] - 电学实验室").arg(QFileInfo(path).fileName()));
}

// The fresh stack holds one snapshot, the current state, so undo_experiment (which needs two) has
// nothing to go back to until the next change.
void restart_undo_stack() {
    model().undo_stack.clear();
    push_undo_snapshot();
    mark_experiment_unmodified();
}

// On failure the drawing-file layer's own message is shown, so callers only check the result.
bool write_file(const QString& path, Surface surface) {
    std::string message;
    if (write_drawing_file(path.toStdString(), surface, message)) return true;
    show_file_error(message);
    return false;
}

}  // namespace

void reset_experiment(bool close_instruments) {
    cancel_pending_canvas_operation();
    ModelState& m = model();
    m.components.clear();
    m.wires.clear();
    m.annotations.clear();
    m.arrows.clear();
    m.current_component = 0;
    m.multimeter_index = 0;
    m.component_type_counters.fill(0);
    m.temperature_lamp_present = 0;
    m.status_message.clear();
    m.solver_status_text.clear();
    m.short_circuit_shown = 0;
    canvas_state() = CanvasState{};
    // With false, the dial names, the box name and the window flags are kept as they stand;
    // undo_experiment overwrites them from its snapshot right after.
    if (close_instruments) {
        close_all_instrument_windows();
        m.dial1_open = m.dial2_open = 0;
        m.dial1_meter_name.clear();
        m.dial2_meter_name.clear();
        m.next_dial_window = 0;
        m.multimeter_window_open = 0;
        m.resistance_box_open = 0;
        m.resistance_box_name.clear();
    }
    clear_settings_panel_controls();
    // Offset 0 together with the picture for "not scrolled down" puts the component box back at
    // its first entries before it is laid out again.
    m.component_box_offset = 0;
    if (auto* scroll = control<QLabel>(ctl::实物上下标签))
        scroll->setPixmap(QPixmap::fromImage(box_scroll_picture(false)));
    layout_component_box();
    render_experiment_area(AreaCompose::RedrawOnly);
}

// The path is cleared so that the next "保存" asks for a name. Undo restarts last, so its single
// snapshot is the emptied area.
void new_experiment() {
    reset_experiment();
    reset_tool_box();
    frame().experiment_path.clear();
    show_experiment_path_in_title();
    restart_undo_stack();
}

// The path is stored absolute, so a later save_experiment writes to the same file whatever the
// working directory is.
bool load_experiment_file(const QString& path) {
    std::string text, message;
    if (!read_drawing_file(path.toStdString(), Surface::ExperimentArea, text, message)) {
        show_file_error(message);
        return false;
    }
    reset_experiment();
    parse_circuit_text(text, Surface::ExperimentArea);
    select_pointer_tool();
    solve_circuit();
    frame().experiment_path = QFileInfo(path).absoluteFilePath();
    show_experiment_path_in_title();
    restart_undo_stack();
    return true;
}

// Unlike an experiment load, this changes no path, title or undo stack; the board is emptied and
// the pointer tool chosen before the text is parsed.
bool load_hand_drawing_file(const QString& path) {
    std::string text, message;
    if (!read_drawing_file(path.toStdString(), Surface::Board, text, message)) {
        show_file_error(message);
        return false;
    }
    reset_hand_board();
    select_hand_pointer_tool();
    parse_circuit_text(text, Surface::Board);
    redraw_hand_board();
    return true;
}

// A Surface other than the two file kinds returns 0 without a dialog, and so does an empty path
// from the dialog.
int open_circuit_file(Surface kind) {
    if (kind != Surface::ExperimentArea && kind != Surface::Board) return 0;
    FileDialogRequest r;
    r.title = kind == Surface::ExperimentArea ? kOpenTitle1 : kOpenTitle2;
    r.default_extension = kind == Surface::ExperimentArea ? QStringLiteral("aie") : QStringLiteral("aip");
    r.filter = kind == Surface::ExperimentArea ? kFilter1 : kOpenFilter2;
    const QString path = dialogs().open_file(r);
    if (path.isEmpty()) return 0;
    return (kind == Surface::ExperimentArea ? load_experiment_file(path) : load_hand_drawing_file(path)) ? 1 : 0;
}

int save_circuit_file(Surface kind) {
    if (kind != Surface::ExperimentArea && kind != Surface::Board) return 0;
    FileDialogRequest r;
    r.title = kind == Surface::ExperimentArea ? kSaveTitle1 : kSaveTitle2;
    r.default_extension = kind == Surface::ExperimentArea ? QStringLiteral("aie") : QStringLiteral("aip");
    r.filter = kind == Surface::ExperimentArea ? kFilter1 : kSaveFilter2;
    // Only experiments start the dialog at the current file; hand drawings start with no initial
    // path.
    if (kind == Surface::ExperimentArea) r.initial_path = frame().experiment_path;
    const QString path = dialogs().save_file(r);
    if (path.isEmpty() || !write_file(path, kind)) return 0;
    // After a successful write, only an experiment adopts the new path and drops its modified
    // mark.
    if (kind == Surface::ExperimentArea) {
        frame().experiment_path = QFileInfo(path).absoluteFilePath();
        show_experiment_path_in_title();
        mark_experiment_unmodified();
    }
    return 1;
}

// Without a path this falls back to the save dialog. A failed write returns 0 and keeps the
// modified mark, so the changes still count as unsaved.
int save_experiment() {
    if (frame().experiment_path.isEmpty()) return save_circuit_file(Surface::ExperimentArea);
    if (!write_file(frame().experiment_path, Surface::ExperimentArea)) return 0;
    mark_experiment_unmodified();
    return 1;
}

// Yes saves, and the caller goes on only when the save returned 1; a cancelled save dialog or a
// write error stops it. No goes on without saving. Any other answer, such as Cancel, stops the
// caller.
bool may_discard_experiment() {
    if (!experiment_modified()) return true;
    switch (dialogs().message_box(QStringLiteral("实验已经修改，是否保存？"), QStringLiteral("提示"), MsgIcon::Question,
                                  MsgButtons::SaveDiscardCancel)) {
        case MsgAnswer::Yes: return save_experiment() == 1;
        case MsgAnswer::No: return true;
        default: return false;
    }
}

// The ending is compared without case and without the dot: "x.AIE" loads as an experiment, and so
// would a name ending in "aie" with no dot. The board window opens only after a hand drawing has
// been read.
void open_command_line_file(const QString& path) {
    if (path.isEmpty()) return;
    if (path.endsWith(QStringLiteral("aie"), Qt::CaseInsensitive)) {
        load_experiment_file(path);
    } else if (path.endsWith(QStringLiteral("aip"), Qt::CaseInsensitive)) {
        if (load_hand_drawing_file(path)) open_hand_board_window();
    } else {
        show_file_error(QStringLiteral("没有打开“%1”：本程序只打开电路实验文件（*.aie）和电路手绘文件（*.aip）。")
                            .arg(QFileInfo(path).fileName())
                            .toStdString());
    }
}
