#pragma once
// New, open and save of experiments (*.aie) and hand drawings (*.aip).
#include <QString>

#include "model/drawing.h"

// Empties the experiment area: lists, counters and view state; closes the instrument windows
// unless told not to (undo keeps them and reopens what the snapshot names); clears the panel,
// scrolls the component box to the top and redraws.
void reset_experiment(bool close_instruments = true);
// "新建实验": a fresh area with the supply tool chosen and the undo stack started afresh.
void new_experiment();

// Asks for a file and reads it into the experiment area (solved, undo afresh) or the hand
// drawing. A file that cannot be read gets a message and changes nothing.
// Returns 1 when a file was read.
int open_circuit_file(Surface kind);
// Asks for a file name and writes the drawing of that kind. Returns 1 when written.
int save_circuit_file(Surface kind);
// "保存": writes the experiment to the file it came from, or asks like save_circuit_file(Surface::ExperimentArea).
int save_experiment();

// Before the experiment is replaced or dropped: when it holds unsaved changes, asks
// "保存 / 不保存 / 取消". True when the caller may go on (saved, or not to be saved).
bool may_discard_experiment();

// Reads the file without asking (command line, tests). Returns false after showing a message.
bool load_experiment_file(const QString& path);
bool load_hand_drawing_file(const QString& path);
// The file named on the command line: "*.aie" as an experiment, "*.aip" as a hand drawing.
void open_command_line_file(const QString& path);
