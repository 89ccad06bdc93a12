#include "panel/panel_hooks.h"

#include <QApplication>
#include <QWidget>

#include "model/model_state.h"
#include "render/instruments/instrument_windows.h"

namespace {

PanelHooks stand_ins() {
    PanelHooks h;
    h.cancel_pending_canvas_operation = [] {};
    h.select_wire_tool = [] { model().current_tool = "导线"; };
    h.stop_annotation_typing = [] {};
    h.select_paint_tool = [] { model().current_tool = "染色"; };
    h.refresh_component_box_buttons = [] {};
    h.uncheck_component_box_buttons = [] {};
    // Without an editor, the count the model keeps is the best answer available.
    h.component_box_button_count = [] { return model().component_box_total; };
    h.toggle_panel_size = [] {};
    h.move_terminal_wires = [](const std::string&, int) {};
    h.update_dial_window = [](int window) { update_dial_window(window); };
    h.close_dial_window = [](int window) { close_dial_window(window); };
    // Opens the window first, then finds it among the top-level widgets by object name so that it
    // can be given the caption.
    h.show_resistance_box_window = [](const std::string& caption) {
        open_resistance_box_window();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("电阻箱窗口")) w->setWindowTitle(QString::fromStdString(caption));
    };
    return h;
}

BoardPanelHooks board_stand_ins() {
    BoardPanelHooks h;
    h.show_symbol = [](const std::string&, const std::string&, const std::string&) {};
    h.show_symbol_name = [](const std::string&) {};
    h.push_hand_undo_snapshot = [] {};
    h.redraw_hand_board = [] {};
    h.focus_board_canvas = [] {};
    return h;
}

}  // namespace

PanelHooks& panel_hooks() {
    // Built on the first call, so hooks installed later replace entries of this same object.
    static PanelHooks h = stand_ins();
    return h;
}

// Assigns a fresh table, discarding every routine the editor or the board installed.
void reset_panel_hooks() { panel_hooks() = stand_ins(); }

BoardPanelHooks& board_panel_hooks() {
    static BoardPanelHooks h = board_stand_ins();
    return h;
}

void reset_board_panel_hooks() { board_panel_hooks() = board_stand_ins(); }
