// Opening, placing, redrawing and closing the two dial windows.
#include <QPainter>

#include "model/model_state.h"
#include "platform/canvas_widget.h"
#include "render/instruments/dial_drawing.h"
#include "render/instruments/dial_slots.h"
#include "render/instruments/dial_window.h"
#include "render/instruments/instrument_state.h"
#include "render/instruments/instrument_windows.h"
#include "render/instruments/window_support.h"

namespace {

// Open needs both the model flag and a live window; either one alone counts as closed.
bool is_open(int n) { return dial_open_flag(n) == 1 && dial_window(n); }
DialWindow* open_window(int n) { return is_open(n) ? dial_window(n) : nullptr; }

// Places window `front` on the left of the pair, or in the middle when it is alone.
void arrange_in_front(int front) {
    // The other window joins the pair only when it is open; otherwise `front` stands alone in the
    // middle.
    place_dial_windows(dial_window(front), open_window(front == 1 ? 2 : 1));
    if (DialWindow* w = dial_window(front)) {
        w->show();
        w->raise();
    }
}

// A new dial window: window 1 on the left and window 2 on the right of a pair, else the middle.
void create_dial_window(int n) {
    auto* w = new DialWindow(n, instrument_parent());
    dial_window_slot(n) = w;
    // The new window is placed on its own side of whichever partner is open.
    if (n == 1) place_dial_windows(w, open_window(2));
    else place_dial_windows(open_window(1), w);
    dial_hover_flag(n) = 0;
    dial_open_flag(n) = 1;
    w->show();
}

void show_in(int n, const std::string& meter_id) {
    ModelState& m = model();
    // next_dial_window records the dial used last, so a meter not yet shown goes to the other
    // dial.
    m.next_dial_window = n;
    dial_meter_name(n) = meter_id;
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
        // A meter already named by a dial stays in that dial: if it is not open, it is reopened
        // there, else it is brought to front.
        if (meter_id != dial_meter_name(n)) continue;
        if (!is_open(n)) return show_in(n, meter_id);
        m.next_dial_window = n;
        arrange_in_front(n);
        dial_hover_flag(n) = 0;
        return update_dial_window(n);
    }
    // With dial 1 used last the meter opens in dial 2; with 2 or 0, in dial 1.
    show_in(m.next_dial_window == 1 ? 2 : 1, meter_id);
}

void update_dial_window(int n) {
    DialWindow* w = dial_window(n);
    // Closed dials, and dials whose meter no longer exists, are left undrawn.
    if (!w || dial_open_flag(n) != 1) return;
    const Component* meter = find_component_by_id(dial_meter_name(n));
    if (!meter) return;
    // Refitted on every redraw because manual zeroing can be switched while the window is open.
    w->fit_height();
    w->setWindowTitle(dial_caption(*meter));
    ImageCanvas& canvas = w->canvas()->canvas();
    // The dial is drawn into the canvas's image, then update() repaints the widget from it.
    draw_dial(canvas.image(), *meter, model().manual_zeroing == 1, dial_hover_flag(n));
    w->canvas()->update();
}

void close_dial_window(int n) {
    if (DialWindow* w = dial_window(n)) {
        w->finish_close();
        return;
    }
    // With no window only the model fields are reset.
    dial_open_flag(n) = 0;
    dial_meter_name(n).clear();
}
