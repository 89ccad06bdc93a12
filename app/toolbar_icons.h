#pragma once
// Icons of the main toolbar and menus, drawn in code.
#include <QIcon>

#include "platform/picture_cache.h"

enum class FrameIcon { New, Open, Save, Undo, Picture, HandBoard, Diagram, Help, Exit, Program };

QIcon frame_icon(FrameIcon which);
// The icons drawn from paths alone (all but the help icon, a letter in the default face) at
// 64 x 64, read back from the picture cache, which keeps them for this build of the program, else
// drawn and stored there: most are on the first window, each a dozen smoothed paths. frame_icon
// asks once per run.
NamedPictures frame_icon_pictures();
