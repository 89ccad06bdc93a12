#pragma once
// Icons of the main toolbar and menus, drawn in code.
#include <QIcon>

enum class FrameIcon { New, Open, Save, Undo, Picture, HandBoard, Diagram, Help, Exit, Program };

// Drawn on a 32 x 32 grid at 64 x 64, so the icon stays sharp when scaled.
QIcon frame_icon(FrameIcon which);
