#pragma once
// The editor's calls into the instrument windows and the frame. Kept in one place so the
// editor's routines read as the program's steps and the window plumbing stays here.
#include <functional>
#include <string>

// Routines of the frame that the editor calls; the frame hands them in at start-up.
struct EditorHooks {
    // Empties the experiment area, closes the instrument windows, clears the panel, redraws.
    std::function<void()> reset_experiment;
};
EditorHooks& editor_hooks();

// Empties the area through the frame's routine, or, without a frame, the model alone.
void reset_whole_experiment();

// Close a dial window (1 or 2), the resistance-box window, the multimeter window.
void close_dial(int n);
void close_resistance_box();
void close_multimeter();

// Right click on a meter: the dial window that shows it comes to the front, or the next one
// shows it.
void show_meter_in_dial(const std::string& id_name);
// Right click on a resistance box: closes its window when it shows this box, else shows it.
void toggle_resistance_box_window(const std::string& id_name);
// Right click on the multimeter: opens or focuses its window.
void show_multimeter_window();
// Redraws dial window n (its zero-screw highlight changed).
void refresh_dial_window(int n);
// Double click on the heating flask's value plate: the parameter dialog edits that flask's
// resistance.
void open_flask_resistance_dialog(int index);
