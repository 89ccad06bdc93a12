#pragma once
// Icons of the main toolbar and menus, drawn in code.
#include <QIcon>

enum class FrameIcon { New, Open, Save, Undo, Picture, HandBoard, Diagram, Help, Exit, Program };

QIcon frame_icon(FrameIcon which);
