#pragma once
// "后退" of the experiment area: back to the snapshot below the top of the undo stack.
// With one snapshot or none left it does nothing.
void undo_experiment();
