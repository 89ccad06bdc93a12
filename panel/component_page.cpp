/*
 * Holds the shared helpers that name, place and style panel controls, and builds the
 * current-component group from them. Every control's object name is its base text plus 大 or 小, so
 * a page built in both sizes gives distinct names that later lookups by name tell apart. The page
 * is a fixed-size group box whose children inherit its font, and a table of seven rows places each
 * caption and read-only value box in both sizes.
 */
#include "panel/panel_pages.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QRect>
#include <array>

#include "panel/panel_pictures.h"
#include "panel/panel_view.h"
#include "panel/panel_widgets.h"
#include "platform/controls.h"
#include "platform/fonts.h"

namespace {

struct RowPlace {
    const char* caption_name;
    const char* caption_text;
    const char* box_name;
    QRect small_caption, small_box, large_caption, large_box;
};

// Each row holds a caption's name and text, its box's name, and four places in this order: small
// caption, small box, large caption, large box.
const std::array<RowPlace, 7> kRows = {{
    {"名称标签", "名称：", "名称编辑框", {4, 32, 36, 20}, {40, 32, 88, 20}, {4, 44, 49, 30}, {53, 44, 139, 30}},
    {"类别标签", "类别：", "类别编辑框", {4, 52, 36, 20}, {40, 52, 88, 20}, {4, 74, 49, 30}, {53, 74, 139, 30}},
    {"电压标签", "电压(Ⅴ)：", "电压编辑框", {4, 72, 56, 20}, {60, 72, 68, 20}, {4, 104, 85, 30}, {85, 104, 107, 30}},
    {"电阻标签", "电阻(Ω)：", "电阻值编辑框", {4, 92, 56, 20}, {60, 92, 68, 20}, {4, 134, 85, 30}, {85, 134, 107, 30}},
    {"触点位标签", "触点位置(%)：", "触点位编辑框", {4, 112, 77, 20}, {81, 112, 47, 20}, {4, 164, 105, 30}, {109, 164, 83, 30}},
    {"额压标签", "额定电压(V)：", "额压编辑框", {4, 132, 76, 20}, {80, 132, 48, 20}, {4, 194, 105, 30}, {109, 194, 83, 30}},
    {"额流标签", "额定电流(A)：", "额流编辑框", {4, 152, 76, 20}, {80, 152, 48, 20}, {4, 224, 102, 30}, {106, 224, 86, 30}},
}};

}  // namespace

// For example, named("名称编辑框", 1) gives "名称编辑框大".
QString named(const char* base, int large) { return QString::fromUtf8(base) + QString::fromUtf8(size_ending(large)); }

QWidget* panel_control(const char* base, int large) { return control(named(base, large)); }

QLabel* label(QWidget* parent, const char* base, int large, const QString& text, const QRect& r) {
    auto* l = new QLabel(text, parent);
    // A null base leaves the label without an object name, so no lookup by name reaches it.
    if (base) l->setObjectName(named(base, large));
    l->setGeometry(r);
    return l;
}

QGroupBox* make_panel_group(const char* base, int large) {
    auto* group = new QGroupBox;
    group->setObjectName(named(base, large));
    group->setFixedSize(panel_group_width(large), kPanelGroupHeight);
    QFont f(substitute_font_family(QStringLiteral("宋体")));
    f.setPointSize(large ? 12 : 9);
    // Children take this face and size unless they set their own, which is why panel_heading
    // starts from the parent's font.
    group->setFont(f);
    return group;
}

QLabel* panel_heading(QWidget* parent, const char* base, int large, const QString& text, const QRect& r) {
    QLabel* heading = label(parent, base, large, text, r);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("background:#8b5a2b;color:white;"));
    // Bold in the panel's own face: a style-sheet weight would bring in another face.
    QFont bold = parent->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}

const char* size_ending(int large) { return large ? "大" : "小"; }

int panel_group_width(int large) { return large ? 196 : 130; }

QWidget* build_component_page(int large) {
    QGroupBox* group = make_panel_group("元件设置分组框", large);
    const int w = panel_group_width(large);

    panel_heading(group, "元件设置标签", large, QStringLiteral("当前元件设置"),
                  large ? QRect(2, 8, w - 4, 30) : QRect(2, 8, w - 4, 20));

    for (const RowPlace& row : kRows) {
        label(group, row.caption_name, large, QString::fromUtf8(row.caption_text),
                   large ? row.large_caption : row.small_caption);
        auto* box = new QLineEdit(group);
        box->setObjectName(named(row.box_name, large));
        box->setGeometry(large ? row.large_box : row.small_box);
        // The boxes take no typing or focus; their text is set by code, and the pointing-hand
        // cursor shows them as targets for the mouse.
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setCursor(Qt::PointingHandCursor);
    }

    // In both sizes this square lies inside the name box's rectangle, so it is raised to stay
    // drawn above that box.
    auto* values_box = label(group, "实物问对框", large, QString(), large ? QRect(173, 50, 19, 20) : QRect(113, 36, 12, 12));
    values_box->setAlignment(Qt::AlignCenter);
    values_box->setStyleSheet(QStringLiteral("background:white;"));
    values_box->raise();

    panel_heading(group, "元件说明标签", large, QStringLiteral("当前元件说明"),
                  large ? QRect(2, 270, w - 4, 28) : QRect(2, 184, w - 4, 20));

    const QRect strip_place = large ? QRect(0, 470, 195, 36) : QRect(0, 482, 130, 24);
    // The description keeps the panel's type and scrolls when it is long, above the colour strip.
    const QRect text_place = large ? QRect(4, 302, 190, strip_place.top() - 2 - 302) : QRect(4, 208, 124, 272);
    auto* scroll = new QScrollArea(group);
    scroll->setObjectName(named("说明滚动框", large));
    scroll->setGeometry(text_place);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The label follows the viewport's width and wraps its words, so only a vertical scroll bar
    // can appear.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // Made without a parent, the label is handed by setWidget below to the scroll area, which then
    // owns it.
    auto* text = label(nullptr, "说明标签", large, QString(), QRect(0, 0, text_place.width(), text_place.height()));
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setWordWrap(true);
    text->setContentsMargins(2, 0, 2, 0);
    // With the viewport's fill also off, the group's background shows through behind the text.
    text->setAutoFillBackground(false);
    scroll->setWidget(text);

    auto* strip = label(group, "实物元件彩条框", large, QString(), strip_place);
    strip->setPixmap(QPixmap::fromImage(colour_strip_picture(large)));
    strip->setCursor(Qt::PointingHandCursor);
    strip->raise();
    return group;
}
