#pragma once
// Applying the parameter dialog: checks the chosen or typed value, writes it into the component,
// keeps the panel and the identifier in step, pushes an undo snapshot when something changed,
// solves or redraws and closes the dialog. A refused value leaves the dialog open with a message.
#include <string>

#include "model/records.h"

// Click on "确定修改按钮" of the open dialog.
void apply_parameter_dialog();

// Gives a component of the experiment area a new id_name, renaming the wire ends at its
// terminals and the dial windows' meter name with it. False, changing nothing, when another
// part carries that identifier: it keeps its own.
bool change_component_identifier(Component& c, const std::string& new_id);
void rename_component_wire_ends(const Component& c, const std::string& new_id);
// A meter's change to its other form (single or double range), by the category list or by a
// double click: it becomes ideal, of the other kind and that form's starting range, resistance
// 0, state 0, values shown. False, changing nothing, after saying why, when another part
// carries the ideal identifier it would take (only a file could hold such a pair).
bool switch_meter(Component& meter);

// The resistance the lamp ratings set: a temperature lamp's cold resistance, else the resistance.
double& lamp_resistance(Component& c);

// The experiment-area component the apply step changes: the current one, whose existence the
// step has checked first.
Component& param_target();

// The three parts of the apply step that change more than a number (called by apply_parameter_dialog).
void apply_state_change(int item);
void apply_category_change(int item);
// t: the de-spaced entry text ("" clears the name).
void apply_name_change(const std::string& t);
