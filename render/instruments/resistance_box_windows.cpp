// Opening, docking, redrawing and closing the resistance-box window.
#include "model/model_state.h"
#include "render/instruments/instrument_state.h"
#include "render/instruments/instrument_windows.h"
#include "render/instruments/resistance_box_pictures.h"
#include "render/instruments/resistance_box_window.h"
#include "render/instruments/window_support.h"
#include "platform/window_placement.h"

namespace {
// Returns the raw pointer held in the instrument state, which is null when no window is held, so
// every caller below checks it before use.
ResistanceBoxWindow* box_window() { return instruments().resistance_box_window.data(); }

// The title is set only when both the window and the named component exist; a missing component
// leaves the previous caption in place.
void set_box_caption() {
    ResistanceBoxWindow* w = box_window();
    const Component* box = find_component_by_id(model().resistance_box_name);
    if (w && box) w->setWindowTitle(QStringLiteral("电阻箱设置面板—") + QString::fromStdString(box->display_name));
}

// A new window starts from the value in the panel's resistance box, which shows this box.
void create_box_window() {
    // The open flag is set before the window is built, so the docking that
    // open_resistance_box_window runs next sees the window as open.
    model().resistance_box_open = 1;
    auto* w = new ResistanceBoxWindow(instrument_parent());
    instruments().resistance_box_window = w;
    instruments().resistance_box_knob_pictures = make_resistance_box_knob_pictures();
    double value = 0.0;
    // The value typed in the panel wins; without a number there, the component's own resistance is
    // used, and 0 when the name finds no component.
    if (!panel_resistance_value(value)) {
        const Component* box = find_component_by_id(model().resistance_box_name);
        value = box ? box->resistance : 0.0;
    }
    redraw_resistance_box_window(value);
}
}  // namespace

// Nothing happens when the name resolves to no component. An open window is redrawn from the
// component's resistance, not from the panel, and brought to the front; otherwise a new one is
// built. Both paths then dock, set the caption and show.
void open_resistance_box_window() {
    const Component* box = find_component_by_id(model().resistance_box_name);
    if (!box) return;
    if (model().resistance_box_open == 1 && box_window()) {
        redraw_resistance_box_window(box->resistance);
        box_window()->show();
        box_window()->raise();
        box_window()->activateWindow();
    } else {
        create_box_window();
    }
    dock_resistance_box_window();
    set_box_caption();
    box_window()->show();  // a new window shows once placed, so its frame lands where it was put
}

void redraw_resistance_box_window(double resistance) {
    if (ResistanceBoxWindow* w = box_window()) w->show_value(resistance);
}

void dock_resistance_box_window() {
    ResistanceBoxWindow* w = box_window();
    int left = 0, top = 0, right = 0, bottom = 0;
    // Docking needs all three: the open flag, a live window and a canvas on screen; any one
    // missing leaves the window where it is.
    if (model().resistance_box_open != 1 || !w || !experiment_canvas_screen_rect(left, top, right, bottom)) return;
    const QSize frame = window_frame_size(w);
    // Puts the frame's bottom-right corner on the canvas's bottom-right corner; e.g. canvas right
    // 1200, bottom 800 and a 400×300 frame gives (800, 500).
    move_window_clamped(w, right - frame.width(), bottom - frame.height());
}

void close_resistance_box_window() {
    // With a window, closing is left entirely to finish_close; the model is reset below only when
    // there is no window.
    if (ResistanceBoxWindow* w = box_window()) {
        w->finish_close();
        return;
    }
    model().resistance_box_open = 0;
    model().resistance_box_name.clear();
    instruments().resistance_box_knob_pictures.clear();
}
