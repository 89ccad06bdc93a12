#include "editor/hover_cancel.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "editor/tool_box.h"

namespace {
class HoverCanceller : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter || e->type() == QEvent::HoverMove)
            cancel_pending_canvas_operation();
        return false;
    }
};

HoverCanceller& canceller() {
    static HoverCanceller* c = new HoverCanceller();
    return *c;
}
}  // namespace

void cancel_canvas_operation_on_hover(QWidget* w) {
    if (!w || w->property("el_hover_cancel").toBool()) return;
    w->setProperty("el_hover_cancel", true);
    w->setMouseTracking(true);
    w->installEventFilter(&canceller());
}
