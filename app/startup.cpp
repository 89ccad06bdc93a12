/*
 * Splits start-up into the three stages MainWindow calls. prepare_program_state runs before any
 * control exists: it picks the settings location, reads frame settings and built-in pictures, and
 * sets model defaults. connect_subsystems runs once controls and menus are built, and installs the
 * hooks between modules, the panel and the editor. finish_start_up runs after the window is shown
 * and laid out: it resets the tool box, draws unless that waits for exposure, starts animation,
 * opens the command-line file and makes sure one undo snapshot exists.
 */
#include "app/startup.h"

#include <QCoreApplication>
#include <QLabel>

#include "app/board_link.h"
#include "app/experiment_files.h"
#include "app/frame_state.h"
#include "app/frame_settings.h"
#include "app/picture_export.h"
#include "diagram/window/diagram_state.h"
#include "editor/editor_install.h"
#include "editor/instrument_links.h"
#include "editor/tool_box.h"
#include "model/component_box.h"
#include "model/model_state.h"
#include "model/undo_snapshot.h"
#include "panel/panel_hooks.h"
#include "panel/settings_panel.h"
#include "platform/canvas.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/settings_store.h"
#include "render/animation.h"
#include "render/builtin_pictures.h"
#include "render/experiment_area.h"

namespace {

const char* const kUsageHint =
    "放置元件：如果该元件按钮未按下，则先单击此元件按钮， 如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。\r\n"
    "停止放置：右击实验区可停止放置，并切换到选择工具。 移动元件：用选择工具将实验区某元件直接拖放到目标处。";

// Note metrics come from the default font: the padding is the width of "aaa" and the line height
// is the height of "f". Without the canvas they are left unset.
void measure_note_font() {
    auto* canvas = control<CanvasWidget>(ctl::显示画板);
    if (!canvas) return;
    ModelState& m = model();
    canvas->canvas().set_font(Font{});
    m.note_text_padding = canvas->canvas().text_width("aaa");
    m.note_line_height = canvas->canvas().text_height("f");
}

// The current colour is held as a BGR value and converted for the label's Window colour.
void show_current_colour() {
    if (auto* bar = control<QLabel>(ctl::实物导线标签)) {
        QPalette p = bar->palette();
        p.setColor(QPalette::Window, colour_from_bgr(model().current_colour));
        bar->setPalette(p);
    }
}

}  // namespace

void prepare_program_state() {
    ModelState& m = model();
    // Qt sets client sizes directly, so no window needs correcting for caption or border.
    m.caption_height_adjust = 0;
    m.border_width_adjust = 0;
    // The settings location is chosen from the program's folder; in_file is kept as 1 or 0.
    const SettingsLocation settings = SettingsStore::choose_location(QCoreApplication::applicationDirPath());
    model().settings_in_file = settings.in_file ? 1 : 0;
    model().settings_folder = settings.folder.toStdString();
    // Every later failure to save settings shows this warning.
    SettingsStore::set_failure_handler([](const QString& reason) {
        show_message(QStringLiteral("无法保存设置：%1。").arg(reason), QStringLiteral("提示"), MsgIcon::Warning);
    });
    read_frame_settings();
    load_builtin_pictures();
    // The layout uses this total to cap the number of clones and to decide whether the box
    // scrolls.
    m.component_box_total = static_cast<int>(component_box_types.size());
    m.usage_hint_text = kUsageHint;
    m.default_label_font = Font{};
    m.current_tool = "电源";
}

// The panel reaches the frame's routines through its hooks (it sits below the frame).
void install_frame_panel_hooks() {
    PanelHooks& h = panel_hooks();
    h.toggle_panel_size = [] { toggle_panel_size(); };
    // Reports the clone count at the time of the call, which changes with each layout.
    h.component_box_button_count = [] { return static_cast<int>(frame().component_box_buttons.size()); };
    h.uncheck_component_box_buttons = [] {
        for (auto& b : frame().component_box_buttons)
            if (b) b->setChecked(false);
    };
}

void connect_subsystems() {
    install_frame_panel_hooks();
    diagram_hooks().save_canvas_picture = [](int which) { save_canvas_picture(which); };
    editor_hooks().reset_experiment = [] { reset_experiment(); };
    install_board_hooks();
    build_settings_panel();
    install_experiment_editor();
    measure_note_font();
    show_current_colour();
    sync_settings_checks();
}

void finish_start_up(const QString& file_path, bool draw_now) {
    reset_tool_box();
    // draw_now is false while the window is not yet exposed; the main window's event filter then
    // does the first drawing.
    if (draw_now) render_experiment_area(AreaCompose::RedrawOnly);
    start_animation_timer();
    open_command_line_file(file_path);
    // A snapshot is pushed only if opening the file left the stack empty, so undo always has a
    // starting state.
    if (model().undo_stack.empty()) push_undo_snapshot();
}
