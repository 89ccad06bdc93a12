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

namespace {

const char* const kFitPoints = "el_fit_points";
const char* const kFitHeight = "el_fit_height";
constexpr double kSmallestPoints = 6.0;

bool text_fits(const QLabel* l, const QFont& f) {
    QRect room = l->contentsRect();
    room.setHeight(std::min(room.height(), l->property(kFitHeight).toInt() - room.y()));
    const QRect need = QFontMetrics(f).boundingRect(QRect(room.x(), room.y(), room.width(), 1 << 20),
                                                    static_cast<int>(l->alignment()) | Qt::TextWordWrap, l->text());
    return need.height() <= room.height() && need.width() <= room.width();
}

// The panel's fixed descriptions were written for a bitmap face of exactly 12 px; the faces
// standing in for it run wider and taller, so long texts would lose their last lines.
void fit_font(QLabel* l) {
    const QVariant points = l->property(kFitPoints);
    if (!points.isValid()) return;
    QFont f = l->font();
    for (double p = points.toDouble(); p >= kSmallestPoints; p -= 0.5) {
        f.setPointSizeF(p);
        if (text_fits(l, f)) break;
    }
    l->setFont(f);
}

}  // namespace

void set_widget_text(QWidget* w, const std::string& utf8) {
    if (!w) return;
    QString t = QString::fromStdString(utf8);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(t);
        e->setCursorPosition(0);
        return;
    }
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(t);
        fit_font(l);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) pe->setPlainText(t);
    else if (auto* te = qobject_cast<QTextEdit*>(w)) te->setPlainText(t);
}

std::string widget_text(const QWidget* w) {
    if (!w) return {};
    QString t;
    if (auto* e = qobject_cast<const QLineEdit*>(w)) t = e->text();
    else if (auto* l = qobject_cast<const QLabel*>(w)) t = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w)) t = b->text();
    else if (auto* pe = qobject_cast<const QPlainTextEdit*>(w)) t = pe->toPlainText();
    else if (auto* te = qobject_cast<const QTextEdit*>(w)) t = te->toPlainText();
    return t.toStdString();
}

void fit_text_to_label(QWidget* label, double points, int visible_height) {
    auto* l = qobject_cast<QLabel*>(label);
    if (!l) return;
    l->setWordWrap(true);
    l->setProperty(kFitPoints, points);
    l->setProperty(kFitHeight, visible_height);
    fit_font(l);
}

QWidget* small_control(const char* base) { return control(QString::fromUtf8(base) + QStringLiteral("小")); }
QWidget* large_control(const char* base) { return control(QString::fromUtf8(base) + QStringLiteral("大")); }

void set_pair_text(const char* base, const std::string& utf8) {
    set_widget_text(small_control(base), utf8);
    set_widget_text(large_control(base), utf8);
}

void set_pair_enabled(const char* base, bool enabled) {
    for (QWidget* w : {small_control(base), large_control(base)})
        if (w) w->setEnabled(enabled);
}

void set_pair_text_colour(const char* base, int bgr) {
    for (QWidget* w : {small_control(base), large_control(base)}) {
        if (!w) continue;
        QPalette p = w->palette();
        p.setColor(QPalette::Text, colour_from_bgr(bgr));
        p.setColor(QPalette::WindowText, colour_from_bgr(bgr));
        w->setPalette(p);
        w->setProperty("text_colour", bgr);
    }
}

std::string small_text(const char* base) { return widget_text(small_control(base)); }

bool small_enabled(const char* base) {
    QWidget* w = small_control(base);
    return w && w->isEnabled();
}

int widget_text_colour(const QWidget* w) {
    if (!w) return 0;
    const QVariant v = w->property("text_colour");
    return v.isValid() ? v.toInt() : 0;
}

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
    std::map<int, std::vector<std::function<void(QEvent*)>>> handlers;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        auto it = handlers.find(static_cast<int>(e->type()));
        if (it == handlers.end()) return false;
        // Copy: a handler may rebuild the panel's handlers.
        const auto list = it->second;
        for (const auto& h : list) h(e);
        return false;
    }
};

}  // namespace

void on_event(QWidget* w, int event_type, std::function<void(QEvent*)> handler) {
    if (!w) return;
    static const QString kName = QStringLiteral("panel_event_handlers");
    auto* filter = static_cast<EventHandlers*>(w->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    if (!filter) {
        filter = new EventHandlers(w);
        filter->setObjectName(kName);
        w->installEventFilter(filter);
    }
    // Pointer moves without a button pressed arrive only with tracking on.
    if (event_type == QEvent::MouseMove) w->setMouseTracking(true);
    filter->handlers[event_type].push_back(std::move(handler));
}

void show_hint(const std::string& utf8) { set_widget_text(control(QStringLiteral("实物提示超级编辑框")), utf8); }

bool is_left_button(const QEvent* e) {
    auto* me = dynamic_cast<const QMouseEvent*>(e);
    return me && me->button() == Qt::LeftButton;
}
