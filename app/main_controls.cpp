#include "app/main_controls.h"

#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "app/box_pictures.h"
#include "app/frame_look.h"
#include "app/hint_box.h"
#include "app/tool_group.h"
#include "platform/canvas_widget.h"
#include "render/render_hooks.h"
#include "platform/fonts.h"

namespace {

QLabel* make_label(QWidget* parent, const char* name, const QString& text, const QString& style) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setStyleSheet(style);
    return l;
}

QRadioButton* make_tool_radio(QWidget* parent, const char* name, const QString& text) {
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(QString::fromUtf8(name));
    // The tool radios and the box buttons form one group that code must be able to clear
    // entirely (the paint tool), so Qt's own exclusivity is off and the group is ours.
    r->setAutoExclusive(false);
    r->setStyleSheet(kToolRadioStyle);
    join_tool_group(r);
    return r;
}

}  // namespace

void build_main_controls(QMainWindow* window) {
    auto* area = new QWidget(window);
    area->setObjectName(QString::fromUtf8(kMainAreaName));
    area->setMouseTracking(true);
    area->setAutoFillBackground(true);
    QPalette pal = area->palette();
    pal.setColor(QPalette::Window, QColor(kFrameBackground));
    area->setPalette(pal);
    window->setCentralWidget(area);

    auto* bar = new QToolBar(area);
    bar->setObjectName(QStringLiteral("实物工具条"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(28, 28));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setMouseTracking(true);
    bar->setStyleSheet(kToolbarStyle);

    // Tool box.
    make_label(area, "工具箱底标签", QString(), kBoxFrameStyle);
    auto* tool_head = make_label(area, "工具箱顶标签", QStringLiteral("工具箱"), kBoxHeadStyle);
    tool_head->setAlignment(Qt::AlignCenter);
    make_tool_radio(area, "实物_选择", QStringLiteral("选择"));
    make_tool_radio(area, "实物_删除", QStringLiteral("删除"));
    make_tool_radio(area, "实物_导线", QStringLiteral("导线"));
    auto* colour_bar = make_label(area, "实物导线标签", QString(), QString());
    colour_bar->setAutoFillBackground(true);
    colour_bar->setToolTip(QStringLiteral("导线颜色"));

    // Component box: a frame, its head, the scroll label and the hidden template button.
    make_label(area, "元件箱底标签", QString(), kBoxFrameStyle);
    auto* box_head = make_label(area, "元件箱顶标签", QStringLiteral("元件箱"), kBoxHeadStyle);
    box_head->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    auto* scroll = make_label(area, "实物上下标签", QString(), QString());
    scroll->setPixmap(QPixmap::fromImage(box_scroll_picture(false)));
    scroll->setCursor(Qt::PointingHandCursor);
    scroll->setToolTip(QStringLiteral("翻看其余元件"));
    scroll->hide();

    auto* parent_button = new QToolButton(area);
    parent_button->setObjectName(QStringLiteral("实物父按钮"));
    parent_button->setCheckable(true);
    parent_button->setAutoExclusive(false);
    parent_button->setIconSize(QSize(71, 23));
    parent_button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    parent_button->setStyleSheet(kBoxButtonStyle);
    parent_button->setMouseTracking(true);
    parent_button->hide();

    // The experiment area: the visible canvas and the hidden one it is drawn on first.
    auto* shown = new CanvasWidget(QStringLiteral("显示画板"), area);
    auto* back = new CanvasWidget(QStringLiteral("后台画板"), area);
    back->hide();
    shown->canvas().clear(0xFFFFFF);
    back->canvas().clear(0xFFFFFF);

    auto* note = new QPlainTextEdit(shown);
    note->setObjectName(QStringLiteral("实物注释编辑框"));
    note->setFrameShape(QFrame::NoFrame);
    note->setStyleSheet(QStringLiteral("QPlainTextEdit{background:transparent; border:1px dashed #9aa8a0;}"));
    note->setFont(QFont(substitute_font_family(QStringLiteral("宋体")), 9));
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->hide();

    // Settings panel (its pages come from the panel).
    for (const char* name : {"实物选择夹小", "实物选择夹大"}) {
        auto* tabs = new QTabWidget(area);
        tabs->setObjectName(QString::fromUtf8(name));
        tabs->setStyleSheet(kPanelTabStyle);
        tabs->setMouseTracking(true);
    }

    // Hint box below, with its marker for hidden circuit hints.
    auto* hint = new HintBox(area);
    hint->setObjectName(QStringLiteral("实物提示超级编辑框"));
    hint->setStyleSheet(kHintBoxStyle);
    hint->setMouseTracking(true);
    show_hints_in(hint);
    auto* marker = make_label(area, "提示状态标签", QStringLiteral("●"), kHintMarkerStyle);
    marker->setToolTip(QStringLiteral("已隐藏电路提示，双击提示栏恢复显示。"));
    marker->hide();

    // The file dialogs go through dialogs(); the name is kept for code that looks it up.
    auto* dialog_holder = new QObject(window);
    dialog_holder->setObjectName(QStringLiteral("通用对话框1"));
}
