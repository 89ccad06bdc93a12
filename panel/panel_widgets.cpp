/*
 * Helpers that write each panel control as a pair and attach event handlers to widgets. Writes go
 * to the small and the large copy alike, skipping a copy that does not exist, and reads come only
 * from the small copy. A text colour is stored as the widget property "text_colour" as well as in
 * the palette, so it can be read back. on_event gives each widget one child filter object that
 * maps event types to lists of handlers; the filter never consumes an event.
 */
#include "panel/panel_widgets.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "render/render_hooks.h"

// base.of(false) names the small copy and base.of(true) the large one.
QWidget* small_control(PanelPair base) { return control(base.of(false)); }
QWidget* large_control(PanelPair base) { return control(base.of(true)); }

void set_pair_text(PanelPair base, const std::string& utf8) {
    set_widget_text(small_control(base), utf8);
    set_widget_text(large_control(base), utf8);
}

void set_pair_enabled(PanelPair base, bool enabled) {
    for (QWidget* w : {small_control(base), large_control(base)})
        if (w) w->setEnabled(enabled);
}

// Both Text and WindowText are set, so edit boxes and labels alike take the colour.
void set_pair_text_colour(PanelPair base, int bgr) {
    for (QWidget* w : {small_control(base), large_control(base)}) {
        if (!w) continue;
        QPalette p = w->palette();
        p.setColor(QPalette::Text, colour_from_bgr(bgr));
        p.setColor(QPalette::WindowText, colour_from_bgr(bgr));
        w->setPalette(p);
        w->setProperty("text_colour", bgr);
    }
}

std::string small_text(PanelPair base) { return widget_text(small_control(base)); }

// False when the small copy does not exist.
bool small_enabled(PanelPair base) {
    QWidget* w = small_control(base);
    return w && w->isEnabled();
}

int widget_text_colour(const QWidget* w) {
    if (!w) return 0;
    const QVariant v = w->property("text_colour");
    return v.isValid() ? v.toInt() : 0;
}

// Any widget that is not a QLabel is left untouched.
void set_label_picture(QWidget* w, const QImage& image) {
    auto* l = qobject_cast<QLabel*>(w);
    if (!l) return;
    if (image.isNull()) l->clear();
    else l->setPixmap(QPixmap::fromImage(image));
}

namespace {

class EventHandlers : public QObject {
public:
    using QObject::QObject;
    // Keyed by QEvent::Type; handlers run in the order they were added.
    std::map<int, std::vector<std::function<void(QEvent*)>>> handlers;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        auto it = handlers.find(static_cast<int>(e->type()));
        if (it == handlers.end()) return false;
        // Copy: a handler may rebuild the panel's handlers.
        const auto list = it->second;
        for (const auto& h : list) h(e);
        // Always false, so the widget still gets the event after the handlers.
        return false;
    }
};

}  // namespace

void on_event(QWidget* w, int event_type, std::function<void(QEvent*)> handler) {
    if (!w) return;
    static const QString kName = QStringLiteral("panel_event_handlers");
    // Found by object name among direct children only, so repeated calls on one widget share a
    // single filter. The widget is its parent and deletes it.
    auto* filter = static_cast<EventHandlers*>(w->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    if (!filter) {
        filter = new EventHandlers(w);
        filter->setObjectName(kName);
        w->installEventFilter(filter);
    }
    // Pointer moves without a button pressed arrive only with tracking on.
    if (event_type == QEvent::MouseMove) w->setMouseTracking(true);
    // Handlers are only ever added here, never removed.
    filter->handlers[event_type].push_back(std::move(handler));
}

void show_hint(const std::string& utf8) { render_hooks().show_hint(utf8); }

bool is_left_button(const QEvent* e) {
    // Non-mouse events give false. For a move event button() is NoButton, so a move is never
    // counted as a left press.
    auto* me = dynamic_cast<const QMouseEvent*>(e);
    return me && me->button() == Qt::LeftButton;
}
