/*
 * Keeps a guarded pointer to the open board window, which QPointer resets to null when that window
 * is destroyed. Board controls are looked up by object name through that pointer.
 */
#include "handboard/board_controls.h"

#include <QPointer>
#include <QTabWidget>

#include "panel/panel_widgets.h"

namespace {
QPointer<QWidget> g_window;
}

QWidget* hand_board_window() { return g_window.data(); }
void set_hand_board_window(QWidget* window) { g_window = window; }

void set_board_text(ControlName name, const std::string& utf8) {
    set_widget_text(board_control(name), utf8);
}

void show_board_settings_page(int index) {
    // Does nothing while the window is closed or has no such tab widget.
    if (auto* tabs = board_control<QTabWidget>(ctl::board::手绘选择夹)) tabs->setCurrentIndex(index);
}
