#pragma once
// Builds every named control of the main window (the experiment area and what surrounds it).
// Positions are set by the layout (main_layout.h), not here.
class QMainWindow;

// Central widget name; the component-box clones and the tool box are positioned in it.
inline const char* const kMainAreaName = "实物主区";

void build_main_controls(QMainWindow* window);
