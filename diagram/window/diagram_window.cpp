#include "diagram/window/diagram_window.h"

void open_diagram_window(int) {}
int build_simplified_diagram(int) { return 1; }
