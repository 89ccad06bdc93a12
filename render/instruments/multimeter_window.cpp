/*
 * Tool window that shows the enlarged multimeter and turns mouse gestures into changes of its
 * record. A press decides what is gripped: a click on a zero-screw half takes effect at once,
 * while the ohm-zero knob and the selector become the grip. Moves then turn the grip by pointer
 * direction; with no grip they only light the hovered screw half. Every change goes through
 * changed(), which marks the gesture dirty and re-solves the circuit, and release turns a dirty
 * gesture into exactly one undo snapshot. finish_close runs once, whether reached by the user
 * closing the window or by close_multimeter_window.
 */
#include "render/instruments/multimeter_window.h"

#include <QCloseEvent>
#include <algorithm>
#include <cmath>

#include "model/model_state.h"
#include "model/names/circuit_numbers.h"
#include "model/undo_snapshot.h"
#include "platform/canvas_widget.h"
#include "render/instruments/dial_window.h"
#include "render/instruments/instrument_geometry.h"
#include "render/instruments/instrument_painting.h"
#include "render/instruments/instrument_state.h"
#include "render/instruments/instrument_windows.h"
#include "render/instruments/multimeter_drawing.h"
#include "render/instruments/window_support.h"
#include "render/solve.h"

namespace {
// Compares squared distances, so no square root is needed; a point on the circle counts as inside.
bool within(double x, double y, double cx, double cy, double r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }
}  // namespace

MultimeterWindow::MultimeterWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    using namespace multimeter_geometry;
    setObjectName(QStringLiteral("多用表窗口"));
    canvas_ = new CanvasWidget(QStringLiteral("多用表画板"), this);
    canvas_->setGeometry(0, 0, kWidth, kHeight);
    canvas_->sync_canvas_size();
    // The caption height adjustment is taken off the canvas height, but never below 1 px.
    setFixedSize(kWidth, std::max(1, kHeight - model().caption_height_adjust));
    canvas_->on_press = [this](const CanvasMouse& m) { on_press(m.button, m.x, m.y); };
    // The second of two quick clicks comes as a double click: it turns or grabs as well.
    canvas_->on_double_click = canvas_->on_press;
    canvas_->on_move = [this](const CanvasMouse& m) { on_move(m.x, m.y); };
    canvas_->on_release = [this](const CanvasMouse&) { on_release(); };
    // Leaving the canvas unlights the screw, repainting only if a half was lit.
    canvas_->on_leave = [this] {
        if (screw_hover_ != 0) {
            screw_hover_ = 0;
            redraw();
        }
    };
}

void MultimeterWindow::redraw() {
    const Component* mm = the_multimeter();
    // With no multimeter in the model nothing is painted, and the canvas keeps its last picture.
    if (!mm) return;
    draw_multimeter(canvas_->canvas().image(), *mm, screw_hover_);
    canvas_->update();
}

void MultimeterWindow::changed() {
    dirty_ = true;
    // The snapshot is deferred to release, so a drag that changes the record many times still
    // yields one undo step.
    solve_circuit();  // redraws the instrument windows too
}

void MultimeterWindow::on_press(int button, int x, int y) {
    using namespace multimeter_geometry;
    Component* mm = the_multimeter();
    if (button != 1 || !mm) return;
    // A hit on half 1 turns the zero by -kZeroScrewStep and the other half by +kZeroScrewStep,
    // clamped to kMultimeterScrewTravel (12) on either side of kZeroAngle. A click at a stop
    // yields the same value and returns early: no solve, nothing dirty.
    if (const int half = screw_half(QPointF(kScrewX, kScrewY), kScrewRadius, x, y)) {
        const double turned = std::clamp(mm->emf_or_zero_angle + (half == 1 ? -kZeroScrewStep : kZeroScrewStep),
                                         kZeroAngle - kMultimeterScrewTravel, kZeroAngle + kMultimeterScrewTravel);
        if (std::abs(turned - mm->emf_or_zero_angle) < kTolerance) return;
        mm->emf_or_zero_angle = turned;
        return changed();
    }
    // The grab area reaches 4 px beyond the knob. Only the starting direction is stored; on_move
    // applies the turn.
    if (within(x, y, kOhmKnobX, kOhmKnobY, kOhmKnobRadius + 4)) {
        grip_ = Grip::OhmKnob;
        last_angle_ = screen_angle(kOhmKnobX, kOhmKnobY, x, y);
        return;
    }
    // The selector ring leaves out a 4 px centre, where no direction exists. The immediate on_move
    // sets the position the click points at.
    if (within(x, y, kSelectorX, kSelectorY, kSelectorGrabRadius) && !within(x, y, kSelectorX, kSelectorY, 4)) {
        grip_ = Grip::Selector;
        on_move(x, y);  // a click on a range label turns the selector there
    }
}

void MultimeterWindow::on_move(int x, int y) {
    using namespace multimeter_geometry;
    Component* mm = the_multimeter();
    if (!mm) return;
    if (grip_ == Grip::Selector) {
        if (within(x, y, kSelectorX, kSelectorY, 4)) return;
        const int position = selector_position_towards(x, y);
        // Repeated moves within the same sector change nothing and skip the solve.
        if (position == mm->state) return;
        mm->state = position;
        return changed();
    }
    if (grip_ == Grip::OhmKnob) {
        if (within(x, y, kOhmKnobX, kOhmKnobY, 3)) return;
        const double angle = screen_angle(kOhmKnobX, kOhmKnobY, x, y);
        // Turning is relative: only the angle swept since the last move counts. For example, 30
        // degrees of pointer travel moves the knob 20 units.
        const double turn = angle_difference(last_angle_, angle);
        last_angle_ = angle;
        // The knob's 180 units spread over 270 degrees of turn.
        const double knob = std::clamp(mm->resistance + turn / 1.5, kOhmKnobMin, kOhmKnobMax);
        // At a stop, the clamp returns the old value and the move is ignored.
        if (std::abs(knob - mm->resistance) < kTolerance) return;
        mm->resistance = knob;
        return changed();
    }
    // With nothing gripped, moves only track which screw half is under the pointer, repainting
    // when that changes.
    const int hover = screw_half(QPointF(kScrewX, kScrewY), kScrewRadius, x, y);
    if (hover != screw_hover_) {
        screw_hover_ = hover;
        redraw();
    }
}

void MultimeterWindow::on_release() {
    // The grip is always dropped. A snapshot follows only if something changed since the press,
    // including a screw click, which never sets a grip.
    grip_ = Grip::None;
    if (!dirty_) return;
    dirty_ = false;
    push_undo_snapshot();
}

void MultimeterWindow::closeEvent(QCloseEvent* event) {
    finish_close();
    event->accept();
}

void MultimeterWindow::finish_close() {
    // The closed_ guard makes a second call a no-op.
    if (closed_) return;
    closed_ = true;
    model().multimeter_window_open = 0;
    // The shared pointer is cleared before deletion is scheduled, so the module routines stop
    // finding this window at once.
    instruments().multimeter_window.clear();
    hide();
    deleteLater();
    focus_experiment_canvas();
}
