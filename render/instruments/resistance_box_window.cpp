/*
 * Tool window for the resistance box: a canvas showing the panel and five knob pictures, with a
 * status label beneath. Pressing inside a knob grabs it. Moving turns its digit by the total angle
 * swept, writes the resulting value into the box's record, refreshes the component panel if it
 * shows that box, re-solves the circuit and repaints. Releasing pushes one undo snapshot if the
 * value differs from the one at the press. The knob pictures are read from the shared instrument
 * state and cleared on close, together with the model's box name and open flag.
 */
#include "render/instruments/resistance_box_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "model/model_state.h"
#include "model/names/circuit_numbers.h"
#include "model/undo_snapshot.h"
#include "platform/canvas_widget.h"
#include "render/instruments/dial_drawing.h"
#include "render/instruments/instrument_geometry.h"
#include "render/instruments/instrument_painting.h"
#include "render/instruments/instrument_state.h"
#include "render/instruments/instrument_windows.h"
#include "render/instruments/resistance_box_pictures.h"
#include "render/instruments/window_support.h"
#include "render/solve.h"

namespace {
// Also added to the canvas height to fix the window's height.
constexpr int kStatusHeight = 22;
}

ResistanceBoxWindow::ResistanceBoxWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    using namespace resistance_box_geometry;
    setObjectName(QStringLiteral("电阻箱窗口"));
    canvas_ = new CanvasWidget(QStringLiteral("电阻箱画板"), this);
    canvas_->setFixedSize(kWidth, kHeight);
    canvas_->sync_canvas_size();
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("电阻箱状态条"));
    status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status_->setFixedHeight(kStatusHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(canvas_);
    layout->addWidget(status_);
    layout->addStretch();
    setFixedSize(kWidth, std::max(1, kHeight + kStatusHeight - model().caption_height_adjust));
    panel_ = make_resistance_box_panel();
    canvas_->on_press = [this](const CanvasMouse& m) { on_press(m.button, m.x, m.y); };
    // A knob grabbed again right after a click arrives as a double click.
    canvas_->on_double_click = canvas_->on_press;
    canvas_->on_move = [this](const CanvasMouse& m) { on_move(m.x, m.y); };
    canvas_->on_release = [this](const CanvasMouse&) { on_release(); };
}

void ResistanceBoxWindow::show_value(double resistance) {
    using namespace resistance_box_geometry;
    // Digits come from the value; drawing then puts down the panel and a knob picture for each
    // digit. A digit with no matching picture (for example, when the shared list is empty) leaves
    // only the panel showing for that knob.
    digits_ = resistance_box_digits(resistance);
    Canvas& canvas = canvas_->canvas();
    canvas.picture(0, 0, panel_);
    const std::vector<QImage>& knobs = instruments().resistance_box_knob_pictures;
    for (int i = 0; i < 5; ++i)
        if (static_cast<size_t>(digits_[i]) < knobs.size()) canvas.picture(kKnobX[i], kKnobY[i], knobs[static_cast<size_t>(digits_[i])]);
    canvas_->update();
    status_->setText(QStringLiteral("当前阻值为：") + instrument_number_text(resistance) +
                     QStringLiteral("Ω， 把旋钮数字拖转到另一位置可改变电阻值。"));
}

double ResistanceBoxWindow::value_of_digits() const {
    // Digits weigh 1000, 100, 10, 1 and 0.1 Ω. For example, digits {1,2,3,4,5} make 12345 tenths,
    // which is 1234.5 Ω.
    const long long tenths = digits_[0] * 10000LL + digits_[1] * 1000LL + digits_[2] * 100LL + digits_[3] * 10LL + digits_[4];
    return static_cast<double>(tenths) / 10.0;
}

void ResistanceBoxWindow::on_press(int button, int x, int y) {
    using namespace resistance_box_geometry;
    if (button != 1) return;
    for (int i = 0; i < 5; ++i) {
        const double cx = kKnobX[i] + kKnobSize / 2.0, cy = kKnobY[i] + kKnobSize / 2.0;
        // The first knob whose circle holds the point wins; a press outside every knob starts no
        // grab here.
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > kKnobRadius * kKnobRadius) continue;
        drag_knob_ = i;
        drag_last_angle_ = screen_angle(cx, cy, x, y);
        drag_turned_ = 0;
        // The starting digit and value are kept: the digit is then worked out from the total turn,
        // and release compares against the starting value.
        drag_start_digit_ = digits_[i];
        drag_start_value_ = value_of_digits();
        return;
    }
}

void ResistanceBoxWindow::on_move(int x, int y) {
    using namespace resistance_box_geometry;
    if (drag_knob_ < 0) return;
    const int i = drag_knob_;
    const double cx = kKnobX[i] + kKnobSize / 2.0, cy = kKnobY[i] + kKnobSize / 2.0;
    if (std::abs(x - cx) < 3 && std::abs(y - cy) < 3) return;  // no direction at the centre
    const double angle = screen_angle(cx, cy, x, y);
    // The signed turn accumulates over the whole drag, so the digit depends on the total swept,
    // not on the current direction.
    drag_turned_ += angle_difference(drag_last_angle_, angle);
    drag_last_angle_ = angle;
    // The grabbed digit follows the pointer: turning clockwise brings lower digits to the top.
    const int steps = static_cast<int>(std::lround(drag_turned_ / kDigitStep));
    // For example, starting digit 7 with 2.4 steps of turn rounds to 2 and shows 5. Starting from
    // 1 with 3 steps gives ((1 - 3) % 10 + 10) % 10 = 8; the added 10 keeps the result in 0..9.
    const int digit = ((drag_start_digit_ - steps) % 10 + 10) % 10;
    // Motion that leaves the rounded digit unchanged costs nothing.
    if (digit == digits_[i]) return;
    digits_[i] = digit;
    const double value = value_of_digits();
    Component* box = find_component_by_id(model().resistance_box_name);
    // If the box record is gone, the window still shows the new digits but the model is not
    // touched.
    if (box) {
        box->resistance = value;
        // The panel may show another component by now: its resistance boxes are not ours.
        const ModelState& m = model();
        // The index is range-checked before it is used, so an out-of-range current_component never
        // reaches the element access.
        if (m.current_component >= 1 && m.current_component <= static_cast<int>(m.components.size()) &&
            &at1(model().components, m.current_component) == box)
            set_panel_resistance_text(instrument_number_text(value));
        solve_circuit();  // redraws the other instrument windows too
    }
    show_value(value);
}

void ResistanceBoxWindow::on_release() {
    if (drag_knob_ < 0) return;
    drag_knob_ = -1;
    // Turning a knob away and back to its starting digit leaves no snapshot. None is taken either
    // if the box has vanished meanwhile.
    if (std::abs(value_of_digits() - drag_start_value_) > kTolerance && find_component_by_id(model().resistance_box_name))
        push_undo_snapshot();
}

void ResistanceBoxWindow::closeEvent(QCloseEvent* event) {
    finish_close();
    event->accept();
}

void ResistanceBoxWindow::finish_close() {
    // A second call does nothing. The knob pictures and the shared pointer are released, and the
    // box name and open flag are cleared, so the post-undo sync treats the box as closed.
    if (closed_) return;
    closed_ = true;
    model().resistance_box_open = 0;
    model().resistance_box_name.clear();
    instruments().resistance_box_knob_pictures.clear();
    instruments().resistance_box_window.clear();
    hide();
    deleteLater();
    focus_experiment_canvas();
}
