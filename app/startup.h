#pragma once
// Start-up steps around the main window's creation, in the program's order.
#include <QString>

// Before the controls exist: settings location, settings, pictures and tables, the
// frame's globals and the starting tool.
void prepare_program_state();
// After the controls and menus exist: the settings panel (which lists the installed fonts),
// the editor's handlers, note measurements.
void connect_subsystems();
// After the window is shown and laid out: the start-up tool, the first drawing (unless the
// window draws it when it first appears), the file of the command line and the first undo
// snapshot.
void finish_start_up(const QString& file_path, bool draw_now = true);
