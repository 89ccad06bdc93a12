#include "editor/hover_cancel.h"

#include <QEnterEvent>
#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include "editor/editor_controls.h"
#include "editor/tool_box.h"
#include "platform/canvas_widget.h"

namespace {
// Where the event puts the pointer inside `w`, when it says.
bool event_position(QEvent* e, QPointF& pos) {
    switch (e->type()) {
    case QEvent::MouseMove: pos = static_cast<QMouseEvent*>(e)->position(); return true;
    case QEvent::HoverMove: pos = static_cast<QHoverEvent*>(e)->position(); return true;
    case QEvent::Enter: pos = static_cast<QEnterEvent*>(e)->position(); return true;
    default: return false;
    }
}

// A main window hears hover events (and moves its children pass on) while the pointer is over
// the experiment canvas inside it; those are the canvas's own moves, not a move onto a control.
bool pointer_over_canvas(QWidget* w, QEvent* e) {
    QPointF pos;
    CanvasWidget* canvas = experiment_canvas();
    if (!canvas || !event_position(e, pos)) return false;
    QWidget* under = w->childAt(pos.toPoint());
    return under && (under == canvas || canvas->isAncestorOf(under));
}

class HoverCanceller : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter || e->type() == QEvent::HoverMove) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w || !pointer_over_canvas(w, e)) cancel_pending_canvas_operation();
        }
        return false;
    }
};

HoverCanceller& canceller() {
    static HoverCanceller* c = new HoverCanceller();
    return *c;
}

class RightReleaseCanceller : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
            cancel_pending_canvas_operation();
        return false;
    }
};
}  // namespace

void cancel_canvas_operation_on_right_release(QWidget* w) {
    static RightReleaseCanceller* c = new RightReleaseCanceller();
    if (w) w->installEventFilter(c);
}

void cancel_canvas_operation_on_hover(QWidget* w) {
    if (!w || w->property("el_hover_cancel").toBool()) return;
    w->setProperty("el_hover_cancel", true);
    w->setMouseTracking(true);
    w->installEventFilter(&canceller());
}
