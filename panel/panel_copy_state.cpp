/*
 * Copies the small panel's visible state to the large one. It walks every widget under the small
 * tab widget whose object name ends in "小" and finds its twin under the large tab widget by the
 * same base name. Text, enabled lock, text colour and cursor are carried across, and the large
 * widget opens the same page. Widgets with no twin are skipped.
 */
#include "panel/panel_copy_state.h"

#include <QByteArray>
#include <QLabel>
#include <QTabWidget>

#include "panel/panel_widgets.h"
#include "platform/controls.h"

namespace {

// Labels showing a picture have no text to hand over; writing one would clear the picture.
bool shows_picture(const QWidget* w) {
    auto* l = qobject_cast<const QLabel*>(w);
    return l && !l->pixmap().isNull();
}

}  // namespace

void copy_small_panel_state_to_large() {
    auto* from = control<QTabWidget>(ctl::实物选择夹小);
    auto* to = control<QTabWidget>(ctl::实物选择夹大);
    if (!from || !to) return;
    const QString small = QStringLiteral("小");
    for (QWidget* w : from->findChildren<QWidget*>()) {
        if (!w->objectName().endsWith(small)) continue;
        // The base name is the object name without its suffix; pair.of(true) gives the large
        // twin's name.
        const QByteArray base = w->objectName().chopped(small.size()).toUtf8();
        const PanelPair pair{base.constData()};
        QWidget* twin = to->findChild<QWidget*>(pair.of(true));
        if (!twin) continue;
        // Text is written only when it differs and the small control shows no picture.
        if (const std::string text = widget_text(w); !shows_picture(w) && text != widget_text(twin))
            set_widget_text(twin, text);
        // WA_ForceDisabled is set only by an explicit setEnabled(false) on the widget itself, so a
        // control disabled only through a parent is copied as enabled.
        twin->setEnabled(!w->testAttribute(Qt::WA_ForceDisabled));
        if (const QVariant colour = w->property("text_colour"); colour.isValid()) set_pair_text_colour(pair, colour.toInt());
        if (w->testAttribute(Qt::WA_SetCursor)) twin->setCursor(w->cursor());
    }
    // The page index is copied only if the large tab widget has that many pages.
    if (from->currentIndex() < to->count()) to->setCurrentIndex(from->currentIndex());
}
