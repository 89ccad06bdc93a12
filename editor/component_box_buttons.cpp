/*
 * Finds the clones of the component box button under the main window and reads each one's numeric
 * tag. It wires each click to handle_component_button_clicked with that tag, and shows the entry's
 * built-in picture on the button, or its name as text when no picture exists.
 */
#include "editor/component_box_buttons.h"

#include <QIcon>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>

#include "editor/hover_cancel.h"
#include "editor/tool_box.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "render/builtin_pictures.h"

// Buttons without a positive numeric tag are skipped. Sorting puts them in tag order, whatever
// order findChildren returns.
std::vector<QToolButton*> component_box_clones() {
    std::vector<QToolButton*> out;
    QWidget* w = main_window();
    if (!w) return out;
    for (QToolButton* b : w->findChildren<QToolButton*>())
        if (clone_tag(b) > 0) out.push_back(b);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return clone_tag(a) < clone_tag(b); });
    return out;
}

int clone_tag(const QToolButton* button) {
    bool ok = false;
    // A missing or non-integer tag gives 0.
    const int tag = button->property("tag").toString().toInt(&ok);
    return ok ? tag : 0;
}

void connect_component_box_button(QToolButton* b) {
    // A property on the button marks it as connected, so repeat calls add no second handler.
    if (b->property("el_editor_connected").toBool()) return;
    b->setProperty("el_editor_connected", true);
    b->setCheckable(true);
    QObject::connect(b, &QToolButton::clicked, b, [b] { handle_component_button_clicked(clone_tag(b)); });
    cancel_canvas_operation_on_hover(b);
}

void show_component_box_picture(QToolButton* b, const std::string& entry) {
    const QImage& picture = builtin_picture(kBoxButtonPicturePrefix + QString::fromStdString(entry));
    if (picture.isNull()) {
        b->setIcon(QIcon());
        b->setText(QString::fromStdString(entry));
        return;
    }
    b->setText(QString());
    b->setIcon(QIcon(QPixmap::fromImage(picture)));
    b->setIconSize(picture.size());
}
