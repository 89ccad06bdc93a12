#pragma once
// The pointer on the main window's experiment canvas, as Qt delivers it, and the component box
// as a pupil uses it: choose an entry, press where the part goes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <string>

#include "app/frame_state.h"
#include "model/component_box.h"
#include "model/model_state.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"

namespace area_pointer {

// Two free spots of the canvas: where a part is made, and one for another part.
inline constexpr int kAtX = 420, kAtY = 300;
inline constexpr int kOtherX = 150, kOtherY = 520;

inline CanvasWidget* canvas() { return control<CanvasWidget>(ctl::显示画板); }

inline void mouse(QEvent::Type type, int x, int y, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(x, y), canvas()->mapToGlobal(QPointF(x, y)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(canvas(), &e);
}

inline void click(int x, int y) {
    mouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, x, y, Qt::NoButton);
}

inline void double_click(int x, int y) {
    click(x, y);
    mouse(QEvent::MouseButtonDblClick, x, y, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, x, y, Qt::NoButton);
}

// Chooses the component-box entry of that kind, scrolling the box when it is not in view.
inline void choose_box_entry(const std::string& kind) {
    int entry = 0;
    for (size_t k = 0; k < component_box_types.size(); ++k)
        if (kind == component_box_types[k]) entry = static_cast<int>(k) + 1;
    ASSERT_GT(entry, 0) << kind << " is no entry of the component box";
    const auto& clones = frame().component_box_buttons;
    ASSERT_FALSE(clones.empty());
    const int shown = static_cast<int>(clones.size());
    model().component_box_offset = entry > shown ? entry - shown : 0;
    for (const auto& b : clones)
        if (b && b->property("tag").toString().toInt() == entry - model().component_box_offset) b->click();
    ASSERT_EQ(model().current_tool, kind);
}

inline void place(const std::string& kind, int x, int y) {
    choose_box_entry(kind);
    click(x, y);
}

inline void select_tool() { control<QAbstractButton>(ctl::实物_选择)->click(); }

}  // namespace area_pointer
