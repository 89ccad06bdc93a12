// Opening, docking, redrawing and closing the multimeter window.
#include "model/model_state.h"
#include "render/instruments/instrument_state.h"
#include "render/instruments/instrument_windows.h"
#include "render/instruments/multimeter_window.h"
#include "render/instruments/window_support.h"
#include "platform/controls.h"
#include "platform/window_placement.h"

namespace {
// Null when no window was created or the QPointer has been cleared.
MultimeterWindow* meter_window() { return instruments().multimeter_window.data(); }

void set_meter_caption() {
    MultimeterWindow* w = meter_window();
    const Component* mm = the_multimeter();
    // The title is the multimeter's display name plus a fixed suffix; nothing changes if either
    // the window or the multimeter is missing.
    if (w && mm) w->setWindowTitle(QString::fromStdString(mm->display_name) + QStringLiteral("设置面板"));
}
}  // namespace

void open_multimeter_window() {
    // An existing window is only brought forward when the flag also says open. Otherwise a new
    // window is created and stored, replacing the pointer. Either way it is then redrawn, docked
    // and titled before being shown.
    if (model().multimeter_window_open == 1 && meter_window()) {
        meter_window()->show();
        meter_window()->raise();
        meter_window()->activateWindow();
    } else {
        instruments().multimeter_window = new MultimeterWindow(instrument_parent());
        model().multimeter_window_open = 1;
    }
    update_multimeter_window();
    dock_multimeter_window();
    set_meter_caption();
    meter_window()->show();  // a new window shows once placed, so its frame lands where it was put
}

void update_multimeter_window() {
    if (MultimeterWindow* w = meter_window()) w->redraw();
}

void dock_multimeter_window() {
    MultimeterWindow* w = meter_window();
    int left = 0, top = 0, right = 0, bottom = 0;
    // Nothing moves unless the flag is 1, a window exists and the canvas rectangle is available.
    // Without a main window the top edge falls back to 0.
    if (model().multimeter_window_open != 1 || !w || !experiment_canvas_screen_rect(left, top, right, bottom)) return;
    const int main_top = main_window() ? main_window()->frameGeometry().top() : 0;
    // The window frame's width is subtracted so that its right edge meets the canvas's right edge.
    move_window_clamped(w, right - window_frame_size(w).width(), main_top);
}

void close_multimeter_window() {
    // finish_close clears the flag itself. With no window held, only the flag is reset.
    if (MultimeterWindow* w = meter_window()) {
        w->finish_close();
        return;
    }
    model().multimeter_window_open = 0;
}
