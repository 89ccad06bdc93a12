/*
 * Lays the main window out by absolute geometry from the size of the central widget, and keeps a
 * row of clone buttons of "实物父按钮" sized to fit the canvas height. layout_main_window works out the
 * canvas, panel and hint rectangles and sizes both canvases. It then shows the settings panel that
 * matches panel_large and ends with layout_component_box. That last step trims or adds clones,
 * sets the scroll label and component_box_offset, and refreshes the buttons. The clones live in
 * frame().component_box_buttons, which the panel hooks in startup also read.
 */
#include "app/main_layout.h"

#include <QLabel>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "app/box_pictures.h"
#include "app/frame_state.h"
#include "app/main_controls.h"
#include "app/tool_group.h"
#include "editor/editor_install.h"
#include "editor/hover_cancel.h"
#include "editor/tool_box.h"
#include "model/model_state.h"
#include "panel/settings_panel.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"

namespace {

constexpr int kToolbarHeight = 58;
constexpr int kAreaTop = 64;        // top of the canvas and the panel
constexpr int kLeftColumn = 86;     // left edge of the canvas
constexpr int kHintHeight = 70;  // the status line and two meter readings
constexpr int kPanelSmallWidth = 140;
constexpr int kPanelLargeWidth = 206;
constexpr int kGap = 4;

// Looks the control up by name and does nothing if it is missing. Width and height are clamped to
// at least 1, so a window smaller than the fixed parts never gets an empty geometry; a canvas_w of
// -20 becomes 1.
void place(const char* name, int x, int y, int w, int h) {
    if (QWidget* c = control(QString::fromUtf8(name))) c->setGeometry(x, y, std::max(w, 1), std::max(h, 1));
}

// Clone k copies the parent's object name and look, and stores k as the "tag" property. It sits at
// y = 220 + 24(k-1), so clone 1 covers the parent button at 220 and clone 3 sits at 268. A click
// reports k, which the lambda captures by value.
QToolButton* make_clone(QToolButton* parent_button, int k) {
    auto* b = new QToolButton(parent_button->parentWidget());
    b->setObjectName(parent_button->objectName());
    b->setCheckable(true);
    b->setAutoExclusive(false);
    b->setIconSize(parent_button->iconSize());
    b->setToolButtonStyle(parent_button->toolButtonStyle());
    b->setStyleSheet(parent_button->styleSheet());
    b->setMouseTracking(true);
    b->setFocusPolicy(parent_button->focusPolicy());
    b->setProperty("tag", QString::number(k));
    b->setGeometry(5, 220 + 24 * (k - 1), 77, 24);
    join_tool_group(b);
    QObject::connect(b, &QToolButton::clicked, b, [k] { handle_component_button_clicked(k); });
    cancel_canvas_operation_on_hover(b);
    b->show();
    return b;
}

}  // namespace

// Each clone needs 24 pixels below the first 160. A 400-high canvas with 30 types gives
// (400-160)/24 = 10 clones; a height under 160 gives 0, and 5 types cap the count at 5.
int component_box_clone_count(int canvas_height, int total) {
    const int fit = canvas_height >= 160 ? (canvas_height - 160) / 24 : 0;
    return std::max(0, std::min(fit, total));
}

void layout_component_box() {
    auto* canvas = control<CanvasWidget>(ctl::显示画板);
    auto* parent_button = control<QToolButton>(ctl::实物父按钮);
    if (!canvas || !parent_button) return;
    ModelState& m = model();
    auto& buttons = frame().component_box_buttons;
    // Entries whose button was destroyed elsewhere are dropped first, so the size counts only live
    // clones and the numbering below stays right.
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(), [](const auto& b) { return b.isNull(); }),
                  buttons.end());

    const int d = component_box_clone_count(canvas->height(), m.component_box_total);
    // Clones are removed from the back, so the ones that stay keep tags 1..d.
    while (static_cast<int>(buttons.size()) > d) {
        delete buttons.back().data();
        buttons.pop_back();
    }
    // New clones are numbered from the current size plus one, so afterwards there are exactly d
    // clones, tagged 1..d in order.
    for (int k = static_cast<int>(buttons.size()) + 1; k <= d; ++k) buttons.emplace_back(make_clone(parent_button, k));

    // The backing label grows with the clones: d = 10 gives a height of 276.
    place("元件箱底标签", 1, 192, 83, 24 * d + 36);
    auto* scroll = control<QLabel>(ctl::实物上下标签);
    // When not every type fits, a scrolled box is pinned to its last page. With 30 types and 10
    // clones the offset becomes 20.
    if (d < m.component_box_total) {
        // The offset is non-zero exactly while the label shows its scrolled-down picture.
        if (m.component_box_offset != 0) m.component_box_offset = m.component_box_total - d;
        if (scroll) scroll->show();
    } else {
        // When every type fits, the label goes back to its unscrolled picture and the offset
        // resets to 0, so a later shrink starts from the top.
        if (scroll) {
            scroll->hide();
            scroll->setPixmap(QPixmap::fromImage(box_scroll_picture(false)));
        }
        m.component_box_offset = 0;
    }
    // Runs last, because the buttons show types from the offset settled above.
    refresh_component_box_buttons();
}

void layout_settings_panel() {
    auto* small = control<QTabWidget>(ctl::实物选择夹小);
    auto* large = control<QTabWidget>(ctl::实物选择夹大);
    if (!small || !large) return;
    // The large panel is connected to the editor only when build_large_settings_panel reports
    // true. Visibility then follows panel_large alone.
    if (model().panel_large != 0 && build_large_settings_panel()) connect_large_panel_to_editor();
    small->setVisible(model().panel_large == 0);
    large->setVisible(model().panel_large != 0);
}

// For example, with a 1000×600 area and the small panel: hint_top = 526, canvas_w = 1000-86-140-8
// = 766 and canvas_h = 526-64-4 = 458.
void layout_main_window() {
    QWidget* area = control(QString::fromUtf8(kMainAreaName));
    if (!area) return;
    const int W = area->width();
    const int H = area->height();
    const int panel_w = model().panel_large ? kPanelLargeWidth : kPanelSmallWidth;

    place("实物工具条", 0, 0, W, kToolbarHeight);

    place("工具箱底标签", 1, kAreaTop, 83, 112);
    place("工具箱顶标签", 4, kAreaTop + 4, 77, 24);
    place("实物_选择", 5, 98, 77, 24);
    place("实物_删除", 5, 122, 77, 24);
    place("实物_导线", 5, 146, 77, 24);
    place("实物导线标签", 58, 153, 20, 10);
    place("元件箱顶标签", 4, 194, 58, 24);
    place("实物上下标签", 61, 194, 23, 24);
    place("实物父按钮", 5, 220, 77, 24);

    const int hint_top = H - kHintHeight - kGap;
    const int canvas_w = W - kLeftColumn - panel_w - 2 * kGap;
    const int canvas_h = hint_top - kAreaTop - kGap;
    // The hidden canvas hears no resize event, and the shown one takes the hidden one's picture
    // at every redraw, so both pictures are brought to the new size here.
    for (const char* name : {"显示画板", "后台画板"}) {
        place(name, kLeftColumn, kAreaTop, canvas_w, canvas_h);
        if (auto* c = control<CanvasWidget>(QString::fromUtf8(name))) c->sync_canvas_size();
    }
    // Both panels get their geometry whatever the current size, so a size switch only has to
    // change visibility. Each panel starts 2 pixels above the canvas and is 2 pixels taller.
    place("实物选择夹小", W - kPanelSmallWidth - kGap, kAreaTop - 2, kPanelSmallWidth, canvas_h + 2);
    place("实物选择夹大", W - kPanelLargeWidth - kGap, kAreaTop - 2, kPanelLargeWidth, canvas_h + 2);
    layout_settings_panel();

    place("实物提示超级编辑框", kGap, hint_top, W - 2 * kGap, kHintHeight);
    place("提示状态标签", kGap + 3, hint_top + 3, 12, 16);
    // The marker sits inside the hint box's rectangle, so it is raised to stay visible above it.
    if (QWidget* marker = control(ctl::提示状态标签)) marker->raise();

    // Comes last because it reads the canvas height set above.
    layout_component_box();
}
