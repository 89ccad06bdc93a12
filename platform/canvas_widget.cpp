/*
 * Hands Qt's widget events to the owner's std::function handlers and paints the widget's
 * ImageCanvas. Mouse events become CanvasMouse values with button and modifier bits, and wheel
 * turns are gathered into whole notches. A resize first brings the canvas to the widget's size, so
 * on_resized already sees the new size. A handler left empty is skipped, except that an unhandled
 * key goes on to QWidget.
 */
#include "platform/canvas_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {
CanvasMouse mouse_of(const QMouseEvent* e) {
    CanvasMouse m;
    // Positions are truncated toward zero, so x 12.7 becomes 12 and -0.5 becomes 0.
    m.x = static_cast<int>(e->position().x());
    m.y = static_cast<int>(e->position().y());
    // For a press, release or double-click, button() names the one button that changed. For a move
    // it is NoButton, so the buttons held are used. Releasing left while right is held thus gives
    // 1, not 3.
    const Qt::MouseButtons b = e->button() != Qt::NoButton ? Qt::MouseButtons(e->button()) : e->buttons();
    if (b & Qt::LeftButton) m.button |= 1;
    if (b & Qt::RightButton) m.button |= 2;
    if (b & Qt::MiddleButton) m.button |= 4;
    if (e->modifiers() & Qt::ShiftModifier) m.shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) m.shift |= 2;
    if (e->modifiers() & Qt::AltModifier) m.shift |= 4;
    return m;
}
}  // namespace

CanvasWidget::CanvasWidget(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not erase the background first: paintEvent covers the canvas, which resizeEvent
    // keeps at the widget's size.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::sync_canvas_size() { canvas_.resize(width(), height()); }

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A canvas of one colour is filled rather than having its image drawn.
    if (const std::optional<QColor> colour = canvas_.uniform_colour())
        p.fillRect(QRect(0, 0, canvas_.width(), canvas_.height()), *colour);
    else
        p.drawImage(0, 0, canvas_.image());
    // Runs after the picture, so the marks lie on top and the canvas's image is untouched.
    if (on_paint_over) on_paint_over(p);
}

void CanvasWidget::resizeEvent(QResizeEvent*) {
    sync_canvas_size();
    if (on_resized) on_resized();
}

void CanvasWidget::mousePressEvent(QMouseEvent* e) { if (on_press) on_press(mouse_of(e)); }
void CanvasWidget::mouseMoveEvent(QMouseEvent* e) { if (on_move) on_move(mouse_of(e)); }
void CanvasWidget::mouseReleaseEvent(QMouseEvent* e) { if (on_release) on_release(mouse_of(e)); }
void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* e) { if (on_double_click) on_double_click(mouse_of(e)); }

void CanvasWidget::wheelEvent(QWheelEvent* e) {
    if (!on_wheel) return;
    CanvasMouse m;
    m.x = static_cast<int>(e->position().x());
    m.y = static_cast<int>(e->position().y());
    // Integer division truncates toward zero. A rest of 250 gives 2 notches and keeps 10, and -130
    // gives -1 and keeps -10. Three touchpad steps of 40 make one notch on the third event.
    // on_wheel is still called when notches is 0.
    wheel_rest_ += e->angleDelta().y();
    m.notches = wheel_rest_ / 120;
    wheel_rest_ -= m.notches * 120;
    on_wheel(m);
}

void CanvasWidget::leaveEvent(QEvent*) { if (on_leave) on_leave(); }
void CanvasWidget::focusOutEvent(QFocusEvent*) { if (on_focus_lost) on_focus_lost(); }
void CanvasWidget::keyPressEvent(QKeyEvent* e) {
    // Without a handler, QWidget's default ignores the key, so it goes on to the parent.
    if (on_key) on_key(e);
    else QWidget::keyPressEvent(e);
}
