/*
 * Builds the note settings page in one of two panel sizes, then wires its clicks. build_note_page
 * makes the controls: a heading, face and size rows (each a caption, a white choice label and a
 * drop arrow), three 是/否 style rows, a colour strip and two hidden lists. Each control is named
 * from a base name and the large flag. connect_note_page must run after the build, because it
 * finds controls by those same base names through panel_control. It routes presses to the
 * note_settings functions, which change panel_state().annotation_font and the labels' text.
 */
#include "panel/panel_pages.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRect>

#include "panel/note_settings.h"
#include "panel/panel_handlers.h"
#include "panel/panel_pictures.h"
#include "panel/panel_state.h"
#include "panel/panel_widgets.h"
#include "platform/controls.h"

namespace {

// A raised, centred "▼" label used as a drop arrow; it does nothing itself until connect_note_page
// attaches a press handler.
QLabel* drop_button(QWidget* parent, const char* base, int large, const QRect& r) {
    auto* l = label(parent, base, large, QStringLiteral("▼"), r);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// A white framed label that shows the current value; connect_note_page gives it the same press
// action as its arrow.
QLabel* choice_label(QWidget* parent, const char* base, int large, const QString& text, const QRect& r) {
    auto* l = label(parent, base, large, text, r);
    l->setFrameShape(QFrame::StyledPanel);
    l->setStyleSheet(QStringLiteral("background:white;"));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// The list starts hidden, 200 high in the large panel and 150 in the small; toggle_list positions
// and shows it under its label later.
QListWidget* hidden_list(QWidget* parent, const char* base, int large, const QStringList& items, int width) {
    auto* list = new QListWidget(parent);
    list->setObjectName(named(base, large));
    list->addItems(items);
    list->resize(width, large ? 200 : 150);
    list->hide();
    return list;
}


}  // namespace

// large selects one of two fixed geometries for every control, and named(base, large) keeps the
// two copies' object names apart.
QWidget* build_note_page(int large) {
    QGroupBox* group = make_panel_group("注释设置分组框", large);
    const int w = panel_group_width(large);
    // The labels show the font as it is at build time; later choices reach them through
    // set_pair_text.
    const Font& font = panel_state().annotation_font;

    panel_heading(group, "注释设置标签", large, QStringLiteral("注释文字设置"),
                  large ? QRect(2, 8, w - 4, 30) : QRect(2, 8, w - 4, 20));

    label(group, "实物字体项目标签", large, QStringLiteral("字体："), large ? QRect(4, 44, 53, 30) : QRect(4, 32, 33, 20));
    choice_label(group, "实物字体名标签", large, QString::fromStdString(font.face_name),
                 large ? QRect(57, 44, 134, 30) : QRect(37, 32, 72, 20));
    drop_button(group, "实物字体名下拉标签", large, large ? QRect(164, 44, 32, 30) : QRect(110, 34, 17, 16));
    label(group, "实物字号项目标签", large, QStringLiteral("字号："), large ? QRect(4, 74, 53, 30) : QRect(4, 52, 33, 20));
    choice_label(group, "实物字体大小标签", large, QString::number(font.size),
                 large ? QRect(57, 74, 134, 30) : QRect(37, 52, 72, 20));
    drop_button(group, "实物字大小下拉标签", large, large ? QRect(164, 74, 32, 30) : QRect(110, 54, 17, 16));

    // The pointer-to-member lets one loop read bold, italic or underline from the same Font.
    struct Style {
        const char *value, *caption, *caption_text;
        int Font::*attribute;
        QRect small_value, small_caption, large_value, large_caption;
    };
    const Style styles[] = {
        {"粗体标签", "粗体项目标签", "是否粗体：", &Font::bold, {64, 72, 64, 20}, {4, 72, 60, 20}, {94, 104, 99, 30}, {4, 104, 90, 30}},
        {"倾斜标签", "倾斜项目标签", "是否倾斜：", &Font::italic, {64, 92, 64, 20}, {4, 92, 60, 20}, {94, 134, 99, 30}, {4, 134, 90, 30}},
        {"下划线标签", "下划线项目标签", "是否下划线：", &Font::underline, {76, 112, 52, 20}, {4, 112, 72, 20}, {112, 164, 80, 30}, {4, 164, 108, 30}},
    };
    for (const Style& s : styles) {
        label(group, s.caption, large, QString::fromUtf8(s.caption_text), large ? s.large_caption : s.small_caption);
        // Any nonzero attribute shows "是" and zero shows "否"; toggle_style reads this text back to
        // decide which way to flip.
        choice_label(group, s.value, large, font.*s.attribute ? QStringLiteral("是") : QStringLiteral("否"),
                     large ? s.large_value : s.small_value);
    }

    auto* strip = label(group, "实物注释彩条框", large, QString(), large ? QRect(0, 470, 195, 36) : QRect(0, 482, 130, 24));
    strip->setPixmap(QPixmap::fromImage(colour_strip_picture(large)));
    strip->setCursor(Qt::PointingHandCursor);

    // Filled each time it opens (toggle_font_name_list): laying out every installed face's name
    // here would be wasted on the starts that never open it.
    hidden_list(group, "实物字体名列表框", large, QStringList(), large ? 150 : 110)->resize(large ? 190 : 126, large ? 300 : 240);
    // These strings are what apply_annotation_font_size later parses back into a point size.
    QStringList sizes;
    for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 42, 48}) sizes << QString::number(s);
    hidden_list(group, "实物字体大小列表框", large, sizes, large ? 80 : 60);
    return group;
}

void connect_note_page(int large) {
    connect_page_heading_and_strip(large, "注释设置标签", "实物注释彩条框");
    // qobject_cast gives null when the control is missing or is not a list; the toggle functions
    // and the if blocks below check for that.
    auto* names = qobject_cast<QListWidget*>(panel_control("实物字体名列表框", large));
    auto* sizes = qobject_cast<QListWidget*>(panel_control("实物字体大小列表框", large));
    for (const char* base : {"实物字体名标签", "实物字体名下拉标签"})
        on_event(panel_control(base, large), QEvent::MouseButtonPress, [=](QEvent* e) {
            // The label and its arrow both toggle the list, and it is always placed under the name
            // label, whose text also picks the current face when the list is filled.
            if (is_left_button(e)) toggle_font_name_list(names, panel_control("实物字体名标签", large));
        });
    for (const char* base : {"实物字体大小标签", "实物字大小下拉标签"})
        on_event(panel_control(base, large), QEvent::MouseButtonPress, [=](QEvent* e) {
            if (is_left_button(e)) toggle_font_size_list(sizes, panel_control("实物字体大小标签", large));
        });
    if (names) {
        // Clicking and activating (such as pressing Enter) both apply the current item, and each
        // apply hides the list in both panel sizes.
        QObject::connect(names, &QListWidget::itemClicked, names, [names] { apply_annotation_font_name(names); });
        QObject::connect(names, &QListWidget::itemActivated, names, [names] { apply_annotation_font_name(names); });
        // Focus loss closes the list when the user clicks elsewhere; toggle_list gives the list
        // focus on every open, so this fires.
        on_event(names, QEvent::FocusOut, [names](QEvent*) { names->hide(); });
    }
    if (sizes) {
        QObject::connect(sizes, &QListWidget::itemClicked, sizes, [sizes] { apply_annotation_font_size(sizes); });
        QObject::connect(sizes, &QListWidget::itemActivated, sizes, [sizes] { apply_annotation_font_size(sizes); });
        on_event(sizes, QEvent::FocusOut, [sizes](QEvent*) { sizes->hide(); });
    }
    struct Toggle {
        const char *value, *caption;
        void (*toggle)(const std::string&);
    };
    // Each toggle gets the value label's current text, from which toggle_style decides the new
    // state.
    const Toggle toggles[] = {{"粗体标签", "粗体项目标签", toggle_annotation_bold},
                              {"倾斜标签", "倾斜项目标签", toggle_annotation_italic},
                              {"下划线标签", "下划线项目标签", toggle_annotation_underline}};
    for (const Toggle& t : toggles)
        for (const char* base : {t.value, t.caption})
            on_event(panel_control(base, large), QEvent::MouseButtonPress, [=](QEvent* e) {
                // Caption and value both trigger the toggle; the value label is looked up again at
                // press time rather than captured.
                if (is_left_button(e)) t.toggle(widget_text(panel_control(t.value, large)));
            });
}
