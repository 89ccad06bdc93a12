/*
 * Fills the hand-drawing board's hook table with lambdas that forward its commands to the frame's
 * file, picture, help and diagram code, passing Surface::Board where the callee serves both
 * surfaces. The main-window hook restores, raises and activates the frame window. The panel's own
 * hooks are installed last.
 */
#include "app/board_link.h"

#include <QWidget>

#include "app/experiment_files.h"
#include "app/help_file.h"
#include "app/picture_export.h"
#include "diagram/window/diagram_window.h"
#include "handboard/board_hooks.h"
#include "handboard/board_window.h"
#include "model/model_state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

void install_board_hooks() {
    BoardHooks& h = board_hooks();
    h.open_hand_file = [] { return open_circuit_file(Surface::Board); };
    h.save_hand_file = [] { return save_circuit_file(Surface::Board); };
    h.save_board_picture = [] { save_canvas_picture(2); };
    h.open_help_file = [] { open_help_file(); };
    h.open_hand_diagram = [] { open_diagram_window(Surface::Board); };
    // A minimized window is restored with showNormal before raise and activateWindow, which alone
    // would leave it iconified.
    h.show_main_window = [] {
        if (QWidget* w = main_window()) {
            if (w->isMinimized()) w->showNormal();
            w->raise();
            w->activateWindow();
        }
    };
    h.focus_experiment_canvas = [] {
        // The visible canvas is looked up by name; when it is not found, nothing gets focus.
        if (QWidget* canvas = control(ctl::显示画板)) canvas->setFocus();
    };
    install_board_panel_hooks();
}
