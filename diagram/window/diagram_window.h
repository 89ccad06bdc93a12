#pragma once
// The diagram window "简化电路图": opened from the experiment area or from the hand-drawing board.
#include "model/drawing.h"

class QWidget;

// Sets the diagram's source; loads the window when none is open (its creation builds the
// diagram), otherwise restores and raises it and builds again.
void open_diagram_window(Surface source);
// Builds the diagram of the source into the open window. 0: drawn and shown; 1: refused with a
// message, and the window closes once the caller has returned.
int build_simplified_diagram(Surface source);
// The open window (objectName "diagram_window"), or null.
QWidget* diagram_window();
