/*
 * Small helpers over the editor's named Qt controls. They look up the canvas, switch both sizes of
 * the parts tab widget, send hint text through the render hooks and set cursors. They also check a
 * tool button without its exclusive group interfering, and build brush and eraser cursors that
 * fall back to a cross when the picture is missing.
 */
#include "editor/editor_controls.h"

#include <QAbstractButton>
#include <QTabWidget>

#include "panel/settings_panel.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "platform/cursors.h"
#include "platform/pictures.h"
#include "render/builtin_pictures.h"
#include "render/render_hooks.h"

CanvasWidget* experiment_canvas() { return control<CanvasWidget>(kCanvasName); }

// Each tab widget is switched only when it has tab n.
void set_panel_tabs(int n) {
    for (ControlName name : {ctl::实物选择夹小, ctl::实物选择夹大})
        if (auto* t = control<QTabWidget>(name); t && n < t->count()) t->setCurrentIndex(n);
}

void set_hint_text(const std::string& text) { render_hooks().show_hint(text); }

void set_control_cursor(const QString& name, const QCursor& cursor) {
    if (QWidget* w = control(name)) w->setCursor(cursor);
}

void set_panel_pair_cursor(PanelPair base, const QCursor& cursor) {
    for (bool large : {false, true}) set_control_cursor(base.of(large), cursor);
}

void clear_settings_panel_controls() {
    // The panel's own clearing also drops the row locks of the part shown last and its show/hide state.
    clear_settings_panel();
}

void set_tool_button_checked(const QString& name, bool checked) {
    if (auto* b = control<QAbstractButton>(name)) {
        const bool exclusive = b->autoExclusive();
        // An auto-exclusive Qt button cannot be unchecked directly, so exclusivity is turned off
        // for the change and then restored.
        b->setAutoExclusive(false);
        b->setChecked(checked);
        b->setAutoExclusive(exclusive);
    }
}

QCursor paint_brush_cursor() {
    const QImage& picture = builtin_picture(kBrushCursor);
    return picture.isNull() ? standard_cursor(StandardCursor::Cross) : picture_cursor(picture, kBrushHotX, kBrushHotY);
}

QCursor eraser_cursor() {
    const QImage& picture = builtin_picture(kEraserCursor);
    return picture.isNull() ? standard_cursor(StandardCursor::Cross) : picture_cursor(picture, kEraserHotX, kEraserHotY);
}
