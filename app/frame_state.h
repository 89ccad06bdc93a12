#pragma once
// State of the main window's frame that no other subsystem owns: the component-box clones and
// the experiment file in use.
#include <QPointer>
#include <QString>
#include <QToolButton>
#include <vector>

struct FrameState {
    // Clones of "实物父按钮", top first; clone k carries the tag "k".
    std::vector<QPointer<QToolButton>> component_box_buttons;
    // The experiment file last opened or saved ("保存" writes it again without asking).
    QString experiment_path;
};

FrameState& frame();
void reset_frame_state();
