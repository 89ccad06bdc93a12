#pragma once
// Whether the experiment holds changes that no file keeps. The newest undo snapshot's text is
// held against the newest snapshot's text when the experiment was last opened, saved or started
// afresh, so an undo back to the saved state counts as unchanged again, and what the solve and
// the animation write after a snapshot (a burnt-out lamp, a motor's frame) is no change. What
// the animation timer writes is also left out between snapshots.
#include <functional>

bool experiment_modified();
// Takes the experiment as it stands as the saved one.
void mark_experiment_unmodified();
// Called with the new value whenever it changes (the main window's title shows it).
void set_experiment_modified_listener(std::function<void(bool)> listener);
// Tells the listener after the undo stack changed.
void report_experiment_modified();
