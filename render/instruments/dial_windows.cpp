// Opening, placing, redrawing and closing the two dial windows.
#include <QPainter>

#include "model/model_state.h"
#include "platform/canvas_widget.h"
#include "render/instruments/dial_drawing.h"
#include "render/instruments/dial_window.h"
#include "render/instruments/instrument_state.h"
#include "render/instruments/instrument_windows.h"
#include "render/instruments/window_support.h"

namespace {

QPointer<DialWindow>& window_slot(int n) { return n == 1 ? instruments().dial_window_1 : instruments().dial_window_2; }
DialWindow* dial_window(int n) { return window_slot(n).data(); }
int& open_flag(int n) { return n == 1 ? model().dial1_open : model().dial2_open; }
bool is_open(int n) { return open_flag(n) == 1 && dial_window(n); }

// Places window `front` on the left of the pair, or in the middle when it is alone.
void arrange_in_front(int front) {
    const int s = instrument_screen_width() / 2;
    const int other = front == 1 ? 2 : 1;
    if (is_open(other)) {
        move_window_clamped(dial_window(front), s - 462, 0);
        move_window_clamped(dial_window(other), s + 6, 0);
    } else {
        move_window_clamped(dial_window(front), s - 228, 0);
    }
    if (DialWindow* w = dial_window(front)) {
        w->show();
        w->raise();
    }
}

// A new dial window: window 1 on the left and window 2 on the right of a pair, else the middle.
void create_dial_window(int n) {
    const int s = instrument_screen_width() / 2;
    const int other = n == 1 ? 2 : 1;
    auto* w = new DialWindow(n, instrument_parent());
    window_slot(n) = w;
    if (is_open(other)) {
        move_window_clamped(w, n == 1 ? s - 462 : s + 6, 0);
        move_window_clamped(dial_window(other), n == 1 ? s + 6 : s - 462, 0);
    } else {
        move_window_clamped(w, s - 228, 0);
    }
    (n == 1 ? model().zero_screw_hover_1 : model().zero_screw_hover_2) = 0;
    open_flag(n) = 1;
    w->show();
}

void show_in(int n, const std::string& meter_id) {
    ModelState& m = model();
    m.next_dial_window = n;
    (n == 1 ? m.dial1_meter_name : m.dial2_meter_name) = meter_id;
    if (is_open(n)) {
        arrange_in_front(n);
        dial_window(n)->activateWindow();
    } else {
        create_dial_window(n);
    }
    update_dial_window(n);
}

}  // namespace

void open_dial_window(const std::string& meter_id) {
    if (meter_id.empty()) return;
    ModelState& m = model();
    for (int n : {1, 2}) {
        if (meter_id != (n == 1 ? m.dial1_meter_name : m.dial2_meter_name)) continue;
        if (!is_open(n)) return show_in(n, meter_id);
        m.next_dial_window = n;
        arrange_in_front(n);
        (n == 1 ? m.zero_screw_hover_1 : m.zero_screw_hover_2) = 0;
        return update_dial_window(n);
    }
    show_in(m.next_dial_window == 1 ? 2 : 1, meter_id);
}

void update_dial_window(int n) {
    DialWindow* w = dial_window(n);
    if (!w || open_flag(n) != 1) return;
    const Component* meter = find_component_by_id(n == 1 ? model().dial1_meter_name : model().dial2_meter_name);
    if (!meter) return;
    w->fit_height();
    w->setWindowTitle(dial_caption(*meter));
    ImageCanvas& canvas = w->canvas()->canvas();
    const int hover = n == 1 ? model().zero_screw_hover_1 : model().zero_screw_hover_2;
    draw_dial(canvas.image(), *meter, model().manual_zeroing == 1, hover);
    w->canvas()->update();
}

void close_dial_window(int n) {
    if (DialWindow* w = dial_window(n)) {
        w->finish_close();
        return;
    }
    open_flag(n) = 0;
    (n == 1 ? model().dial1_meter_name : model().dial2_meter_name).clear();
}
