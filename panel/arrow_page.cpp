/*
 * Builds the arrow settings group for one panel size and, in a separate step, hooks its spinners
 * to the arrow_settings steps. Controls are found again by their base name plus the size ending,
 * so connect_arrow_page finds nothing to hook before build_arrow_page has run for that size. The
 * spinner handlers read the current box texts by name rather than holding widget pointers.
 */
#include "panel/panel_pages.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>

#include "model/model_state.h"
#include "panel/arrow_settings.h"
#include "panel/panel_handlers.h"
#include "panel/panel_pictures.h"
#include "panel/panel_widgets.h"
#include "panel/spinner.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "platform/fonts.h"

namespace {

// Read-only and unfocusable, the box changes only when code writes it, and its text is what the
// next spinner step starts from.
QLineEdit* number_box(QWidget* parent, const char* base, int large, int value, const QRect& r) {
    auto* e = new QLineEdit(QString::number(value), parent);
    e->setObjectName(named(base, large));
    e->setGeometry(r);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

}  // namespace

QWidget* build_arrow_page(int large) {
    const ModelState& m = model();
    QGroupBox* group = make_panel_group("箭头设置分组框", large);
    const int w = panel_group_width(large);

    panel_heading(group, "画箭头设置标签", large, QStringLiteral("箭头设置"),
                  large ? QRect(2, 8, w - 4, 30) : QRect(2, 8, w - 4, 20));

    label(group, "实物箭类项目标签", large, QStringLiteral("箭型："), large ? QRect(4, 44, 63, 30) : QRect(4, 38, 48, 20));
    auto* sample = new CanvasWidget(named("实物箭头画板", large), group);
    sample->setGeometry(large ? QRect(67, 44, 101, 32) : QRect(52, 32, 57, 32));
    // The canvas is sized to the widget before the white clear; no arrow is drawn on it while the
    // page is built.
    sample->sync_canvas_size();
    sample->canvas().clear(0xFFFFFF);
    (new Spinner(named("实物箭类调节器", large), group))->setGeometry(large ? QRect(169, 46, 23, 27) : QRect(110, 39, 16, 20));

    label(group, "实物箭刃项目标签", large, QStringLiteral("箭刃："), large ? QRect(4, 76, 63, 30) : QRect(4, 64, 48, 20));
    number_box(group, "实物箭刃编辑框", large, m.arrow_blade_length, large ? QRect(67, 76, 101, 30) : QRect(52, 64, 58, 20));
    (new Spinner(named("实物箭刃调节器", large), group))->setGeometry(large ? QRect(169, 77, 23, 27) : QRect(110, 64, 16, 20));

    label(group, "实物箭柄项目标签", large, QStringLiteral("箭柄："), large ? QRect(4, 106, 63, 30) : QRect(4, 84, 48, 20));
    number_box(group, "实物箭柄编辑框", large, m.arrow_shaft_width, large ? QRect(67, 106, 101, 30) : QRect(52, 84, 58, 20));
    (new Spinner(named("实物箭粗调节器", large), group))->setGeometry(large ? QRect(169, 108, 23, 27) : QRect(110, 85, 16, 20));

    auto* strip = label(group, "实物箭头彩条框", large, QString(), large ? QRect(0, 470, 195, 36) : QRect(0, 482, 130, 24));
    strip->setPixmap(QPixmap::fromImage(colour_strip_picture(large)));
    strip->setCursor(Qt::PointingHandCursor);
    return group;
}

void connect_arrow_page(int large) {
    connect_page_heading_and_strip(large, "画箭头设置标签", "实物箭头彩条框");
    // Stepping the type needs no box text, since it steps the value held in model().
    if (auto* s = control<Spinner>(named("实物箭类调节器", large))) s->on_step = [](int step) { step_arrow_type(step); };
    if (auto* s = control<Spinner>(named("实物箭刃调节器", large)))
        s->on_step = [large](int step) {
            // The shaft box text goes along so that a shorter blade can cut the shaft width down
            // to its new limit.
            step_arrow_blade_length(step, widget_text(panel_control("实物箭刃编辑框", large)),
                                    widget_text(panel_control("实物箭柄编辑框", large)));
        };
    if (auto* s = control<Spinner>(named("实物箭粗调节器", large)))
        s->on_step = [large](int step) {
            step_arrow_shaft_width(step, widget_text(panel_control("实物箭柄编辑框", large)));
        };
}
