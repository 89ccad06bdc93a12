/*
 * A tool window that holds one dial canvas and turns the meter's zero from clicks on the screw.
 * The canvas callbacks feed hover changes and presses. A press changes the meter's zero angle
 * within its travel and re-solves the circuit, and the matching release pushes one undo snapshot.
 * Closing resets this dial's model fields, re-centres the other dial if it is open, clears the
 * slot and deletes the window later.
 */
#include "render/instruments/dial_window.h"

#include <QCloseEvent>
#include <algorithm>

#include "model/model_state.h"
#include "model/names/circuit_numbers.h"
#include "model/undo_snapshot.h"
#include "platform/canvas_widget.h"
#include "render/instruments/dial_drawing.h"
#include "render/instruments/dial_slots.h"
#include "render/instruments/instrument_geometry.h"
#include "render/instruments/instrument_painting.h"
#include "render/instruments/instrument_state.h"
#include "render/instruments/instrument_windows.h"
#include "render/instruments/window_support.h"
#include "render/solve.h"

DialWindow::DialWindow(int number, QWidget* parent) : QWidget(parent, Qt::Tool), number_(number) {
    setObjectName(QStringLiteral("表盘窗口%1").arg(number));
    canvas_ = new CanvasWidget(QStringLiteral("表盘画板%1").arg(number), this);
    canvas_->on_move = [this](const CanvasMouse& m) { on_move(m.x, m.y); };
    canvas_->on_press = [this](const CanvasMouse& m) { on_press(m.button, m.x, m.y); };
    // The second of two quick clicks comes as a double click: it turns the screw as well.
    canvas_->on_double_click = canvas_->on_press;
    canvas_->on_release = [this](const CanvasMouse&) { on_release(); };
    canvas_->on_leave = [this] { set_hover(0); };
    // Sized here so the window has its height before it is first shown.
    fit_height();
}

void DialWindow::fit_height() {
    using namespace dial_geometry;
    const int canvas_height = model().manual_zeroing == 1 ? kHeightWithScrew : kHeight;
    canvas_->setGeometry(0, 0, kWidth, canvas_height);
    canvas_->sync_canvas_size();
    // The canvas keeps its full height while the window is shorter by caption_height_adjust, never
    // less than 1 px.
    setFixedSize(kWidth, std::max(1, canvas_height - model().caption_height_adjust));
}

void DialWindow::set_hover(int hover) {
    // An unchanged half or a closed window does nothing, so moving within one half does not redraw
    // the dial.
    if (closed_ || dial_hover_flag(number_) == hover) return;
    dial_hover_flag(number_) = hover;
    update_dial_window(number_);
}

void DialWindow::on_move(int x, int y) {
    using namespace dial_geometry;
    // Without manual zeroing no screw is drawn, so any lit half is cleared.
    if (model().manual_zeroing != 1) return set_hover(0);
    set_hover(screw_half(QPointF(kScrewX, kScrewY), kScrewRadius, x, y));
}

void DialWindow::on_press(int button, int x, int y) {
    using namespace dial_geometry;
    if (button != 1 || model().manual_zeroing != 1) return;
    const int half = screw_half(QPointF(kScrewX, kScrewY), kScrewRadius, x, y);
    Component* meter = find_component_by_id(dial_meter_name(number_));
    if (half == 0 || !meter) return;
    // The left half lowers the zero angle and the right half raises it, by 0.6 degrees, clamped to
    // 230.8 ± 12, that is 218.8 to 242.8.
    const double step = half == 1 ? -kZeroScrewStep : kZeroScrewStep;
    const double turned = std::clamp(meter->emf_or_zero_angle + step, kZeroAngle - kZeroScrewTravel,
                                     kZeroAngle + kZeroScrewTravel);
    // At a stop the clamp leaves the angle as it was, so nothing is solved or marked for an undo
    // snapshot.
    if (std::abs(turned - meter->emf_or_zero_angle) < kTolerance) return;
    meter->emf_or_zero_angle = turned;
    turned_ = true;
    solve_circuit();  // redraws the instrument windows too
}

void DialWindow::on_release() {
    if (!turned_) return;
    turned_ = false;
    push_undo_snapshot();
}

void DialWindow::closeEvent(QCloseEvent* event) {
    finish_close();
    event->accept();
}

void DialWindow::finish_close() {
    // Both closeEvent and close_dial_window reach this, so the flag keeps the bookkeeping to one
    // run.
    if (closed_) return;
    closed_ = true;
    ModelState& m = model();
    dial_open_flag(number_) = 0;
    dial_meter_name(number_).clear();
    dial_hover_flag(number_) = 0;
    const int other = number_ == 1 ? 2 : 1;
    DialWindow* other_window = dial_window(other);
    // The other dial, if still open, moves to the middle and becomes the most recently used one;
    // otherwise the record falls to 0.
    if (dial_open_flag(other) == 1 && other_window) {
        place_dial_windows(other_window, nullptr);
        m.next_dial_window = other;
    } else {
        m.next_dial_window = 0;
    }
    // Cleared before the deferred delete so dial_window returns nullptr at once.
    dial_window_slot(number_).clear();
    hide();
    deleteLater();
    focus_experiment_canvas();
}
