#include "render/render_hooks.h"

#include <QPointer>
#include <QWidget>

#include "platform/control_text.h"

namespace {
RenderHooks stand_ins() {
    RenderHooks h;
    h.show_hint = [](const std::string&) {};
    h.set_panel_resistance_text = [](const QString&) {};
    h.panel_resistance_value = []() -> std::optional<double> { return std::nullopt; };
    h.drag_under_way = [] { return false; };
    return h;
}
}  // namespace

RenderHooks& render_hooks() {
    static RenderHooks hooks = stand_ins();
    return hooks;
}

void reset_render_hooks() { render_hooks() = stand_ins(); }

void show_hints_in(QWidget* box) {
    // A QPointer turns null once the box is destroyed.
    render_hooks().show_hint = [target = QPointer<QWidget>(box)](const std::string& text) { set_widget_text(target, text); };
}
