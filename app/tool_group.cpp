/*
 * Makes a clicked button, once joined, uncheck the three named tool radios and the component-box
 * buttons other than itself, then check itself.
 */
#include "app/tool_group.h"

#include <QAbstractButton>

#include "app/frame_state.h"
#include "platform/controls.h"

namespace {
// Names that find no control and empty box entries are skipped. The clicked button is checked
// last, so it ends up checked even when it is one of the listed ones.
void uncheck_others(QAbstractButton* clicked) {
    for (const char* name : {"实物_选择", "实物_删除", "实物_导线"}) {
        auto* r = control<QAbstractButton>(QString::fromUtf8(name));
        if (r && r != clicked) r->setChecked(false);
    }
    for (auto& b : frame().component_box_buttons)
        if (b && b != clicked) b->setChecked(false);
    clicked->setChecked(true);
}
}  // namespace

void join_tool_group(QAbstractButton* button) {
    // Connected before the editor's handlers, so they see the group already settled.
    QObject::connect(button, &QAbstractButton::clicked, button, [button] { uncheck_others(button); });
}
