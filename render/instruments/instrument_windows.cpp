// Routines over all instrument windows: redraw after solving, close for a new experiment,
// match the model after an undo.
#include "render/instruments/instrument_windows.h"

#include "model/model_state.h"
#include "render/instruments/dial_slots.h"
#include "render/instruments/dial_window.h"
#include "render/instruments/instrument_state.h"
#include "render/instruments/multimeter_window.h"
#include "render/instruments/resistance_box_window.h"
#include "render/instruments/window_support.h"

// Both dial windows and the multimeter window are redrawn. update_multimeter_window does nothing
// when no multimeter window is held, so this can run after every solve whichever windows are open.
// The resistance box window repaints itself from its own drag handler instead.
void refresh_instrument_windows() {
    update_dial_window(1);
    update_dial_window(2);
    update_multimeter_window();
}

// Each window is closed through its own close routine. next_dial_window is then reset to 0, the
// same value the post-undo sync writes when no dial window remains.
void close_all_instrument_windows() {
    close_dial_window(1);
    close_dial_window(2);
    close_resistance_box_window();
    close_multimeter_window();
    model().next_dial_window = 0;
}

namespace {

// Closes a window without the hand-over a user's close does: the restored model decides.
template <class W>
void drop_window(QPointer<W>& slot) {
    // The slot is cleared before hiding, so the shared pointer stops naming the window while
    // deleteLater is pending. Unlike a window's own close, no model flag, name or focus is
    // touched; the caller settles those from the restored model.
    if (W* w = slot.data()) {
        slot.clear();
        w->hide();
        w->deleteLater();
    }
}

// If the meter named for dial n no longer resolves to a component, its name, open flag and hover
// flag are reset and its window is dropped. If the meter exists but no window is held, a window is
// created and flagged open. A held window whose meter still exists is left alone.
void sync_dial(int n) {
    std::string& name = dial_meter_name(n);
    int& open = dial_open_flag(n);
    QPointer<DialWindow>& slot = dial_window_slot(n);
    if (!find_component_by_id(name)) {
        name.clear();
        open = 0;
        dial_hover_flag(n) = 0;
        drop_window(slot);
    } else if (!slot) {
        slot = new DialWindow(n, instrument_parent());  // shown once placed
        open = 1;
    }
}

}  // namespace

void sync_instrument_windows_with_model() {
    ModelState& m = model();
    // Read before syncing, because a dropped window must not decide the value. It is kept only if
    // a dial window survives.
    const int next = m.next_dial_window;
    sync_dial(1);
    sync_dial(2);
    DialWindow* w1 = dial_window(1);
    DialWindow* w2 = dial_window(2);
    // Both windows are placed together before any is shown, so a freshly created window first
    // appears at its final spot.
    place_dial_windows(w1, w2);
    for (DialWindow* w : {w1, w2})
        if (w && !w->isVisible()) w->show();
    // If the undo removed both dial meters, w1 and w2 are null and next_dial_window drops to 0;
    // otherwise the old value stands.
    m.next_dial_window = (w1 || w2) ? next : 0;
    update_dial_window(1);
    update_dial_window(2);

    const Component* box = find_component_by_id(m.resistance_box_name);
    // The window is kept only when the name resolves to a component of exactly this kind.
    // Otherwise the name, open flag and knob pictures are cleared and the window is dropped.
    if (box && box->kind == "电阻箱") {
        open_resistance_box_window();
        redraw_resistance_box_window(box->resistance);
    } else {
        m.resistance_box_name.clear();
        m.resistance_box_open = 0;
        instruments().resistance_box_knob_pictures.clear();
        drop_window(instruments().resistance_box_window);
    }

    // The open flag alone is not enough: a multimeter must also exist. A held window is only
    // redrawn, not reopened.
    if (m.multimeter_window_open == 1 && the_multimeter()) {
        if (!instruments().multimeter_window) open_multimeter_window();
        else update_multimeter_window();
    } else {
        m.multimeter_window_open = 0;
        drop_window(instruments().multimeter_window);
    }
}
