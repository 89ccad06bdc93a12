/*
 * Runs one main-window command after ending any note typing or canvas operation in progress. New
 * and Open go ahead only when may_discard_experiment agrees. Exit just closes the main window,
 * whose close handling asks about unsaved changes again.
 */
#include "app/main_toolbar.h"

#include <QWidget>

#include "app/experiment_files.h"
#include "app/experiment_undo.h"
#include "app/help_file.h"
#include "app/picture_export.h"
#include "diagram/window/diagram_window.h"
#include "editor/editor_state.h"
#include "editor/tool_box.h"
#include "editor/wiring_state.h"
#include "handboard/board_window.h"
#include "model/model_state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

void handle_main_toolbar(MainCommand command) {
    // A note being typed is stored first, so that saving or undoing never loses it.
    editor().annotation_typing = 0;
    commit_annotation_box();
    // A wire half drawn or a drag in progress is dropped, so it never reaches a saved file or an
    // undo step.
    cancel_pending_canvas_operation();
    switch (command) {
        case MainCommand::New:
            if (may_discard_experiment()) new_experiment();
            break;
        case MainCommand::Open:
            if (may_discard_experiment()) open_circuit_file(Surface::ExperimentArea);
            break;
        case MainCommand::Save: save_experiment(); break;
        case MainCommand::SaveAs: save_circuit_file(Surface::ExperimentArea); break;
        // 1 selects the experiment-area canvas.
        case MainCommand::SavePicture: save_canvas_picture(1); break;
        case MainCommand::Undo: undo_experiment(); break;
        case MainCommand::HandBoard: open_hand_board_window(); break;
        case MainCommand::Diagram: open_diagram_window(Surface::ExperimentArea); break;
        case MainCommand::Help: open_help_file(); break;
        case MainCommand::About: show_about_box(); break;
        case MainCommand::Exit:
            if (QWidget* w = main_window()) w->close();
            break;
    }
}
