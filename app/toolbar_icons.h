#pragma once
// Icons of the main toolbar and menus, drawn in code.
#include <QIcon>

enum class FrameIcon { New, Open, Save, Undo, Picture, HandBoard, Diagram, Help, Exit, Program };

// Painted at whatever size it is shown, so the icon is sharp at every size.
QIcon frame_icon(FrameIcon which);
