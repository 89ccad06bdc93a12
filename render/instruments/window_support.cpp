/*
 * Shared helpers for the instrument windows: finding components in the model, by id name or by the
 * multimeter's index, and finding the experiment canvas control on screen. Panel resistance text
 * and values pass through the render hooks, and window moves go to the platform placement routine.
 */
#include "render/instruments/window_support.h"

#include <QWidget>

#include "model/model_state.h"
#include "platform/controls.h"
#include "platform/window_placement.h"
#include "render/render_hooks.h"

Component* find_component_by_id(const std::string& id_name) {
    // An empty name returns at once, so an unset box name never matches a component; with
    // duplicate names the first one in the list is returned.
    if (id_name.empty()) return nullptr;
    for (Component& c : model().components)
        if (c.id_name == id_name) return &c;
    return nullptr;
}

Component* the_multimeter() {
    ModelState& m = model();
    // multimeter_index counts from 1, as at1 expects, so only 1..size is accepted; the component
    // must also be of kind "多用表".
    if (m.multimeter_index < 1 || m.multimeter_index > static_cast<int>(m.components.size())) return nullptr;
    Component& c = at1(m.components, m.multimeter_index);
    return c.kind == "多用表" ? &c : nullptr;
}

void focus_experiment_canvas() {
    if (QWidget* canvas = control<QWidget>(ctl::显示画板)) canvas->setFocus();
}

QWidget* instrument_parent() { return main_window(); }

void move_window_clamped(QWidget* window, int left, int top) { place_window_frame(window, left, top); }

void set_panel_resistance_text(const QString& text) { render_hooks().set_panel_resistance_text(text); }

bool panel_resistance_value(double& value) {
    const std::optional<double> v = render_hooks().panel_resistance_value();
    // value is written only when the hook returns a number; otherwise the caller's value stays as
    // it was.
    if (v) value = *v;
    return v.has_value();
}

bool experiment_canvas_screen_rect(int& left, int& top, int& right, int& bottom) {
    QWidget* canvas = control<QWidget>(ctl::显示画板);
    if (!canvas) return false;
    const QPoint tl = canvas->mapToGlobal(QPoint(0, 0));
    left = tl.x();
    top = tl.y();
    // right and bottom are left + width and top + height, one past the canvas's last pixel.
    right = left + canvas->width();
    bottom = top + canvas->height();
    return true;
}
