#pragma once
// Small services the instrument windows share.
#include <QString>
#include <string>

#include "model/records.h"

class QWidget;

// The component of the experiment area with that id_name, or nullptr.
Component* find_component_by_id(const std::string& id_name);
// The experiment's multimeter (by multimeter_index), or nullptr when there is none.
Component* the_multimeter();
// Gives the keyboard focus back to the experiment canvas "显示画板".
void focus_experiment_canvas();
// Parent of the tool windows: the main window when there is one.
QWidget* instrument_parent();
// Moves a window's frame to (left, top), kept with its whole title bar inside the screen's
// available area (so a negative coordinate comes up to the area's edge).
void move_window_clamped(QWidget* window, int left, int top);
// Writes both resistance boxes of the settings panel, where they exist.
void set_panel_resistance_text(const QString& text);
// The value in the small panel's resistance box, when it holds a number.
bool panel_resistance_value(double& value);
// Pixel rectangle of the experiment canvas on the screen; false without one.
bool experiment_canvas_screen_rect(int& left, int& top, int& right, int& bottom);
