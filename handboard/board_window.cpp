/*
 * Creates, lays out and closes the board's own window; while it is open only one exists, and a
 * second open brings that one forward. Resize and state-change events relay out the toolbars, tab,
 * panels, both canvases, the hint and the component box. The box is a column of checkable buttons,
 * sized to fit the canvas height and paged by an offset into the box entries. Closing asks whether
 * to save. An accepted close deletes the window, and its destructor clears the undo stack, the
 * drawing and the canvas and window pointers. The panel hooks installed here let the settings
 * panel reach the board's fields, canvas, redraw and undo.
 */
#include "handboard/board_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "handboard/board_controls.h"
#include "handboard/board_handlers.h"
#include "handboard/board_hooks.h"
#include "handboard/board_menus.h"
#include "handboard/board_pages.h"
#include "handboard/board_redraw.h"
#include "handboard/board_state.h"
#include "handboard/board_tools.h"
#include "handboard/symbol_pictures.h"
#include "model/model_state.h"
#include "panel/panel_hooks.h"
#include "panel/panel_widgets.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/pictures.h"
#include "platform/window_placement.h"
#include "render/builtin_pictures.h"

namespace {

// The layout's sizes are the window's outer size on the screen the form was designed for, whose
// frame took 8 pixels across and 34 down (850 × 655 outside, 842 × 621 inside); the client
// area plus that frame gives them on any screen, so the layout adjusts for no caption or border
// of its own.
constexpr int kDesignFrameWidth = 850 - 842;
constexpr int kDesignFrameHeight = 655 - 621;

// With WA_DeleteOnClose an accepted close destroys the window. Destruction together with the owner
// also runs the destructor's closing steps.
class HandBoardWindow : public QWidget {
public:
    // A window of its own that goes with the main window when that is destroyed.
    explicit HandBoardWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
        setObjectName(QStringLiteral("电路图手绘板"));
        setWindowTitle(QStringLiteral("电路图手绘板[*]"));
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    void resizeEvent(QResizeEvent*) override { handle_hand_window_resized(); }
    // A minimised window records 0 so resizes skip the layout. Coming back lays the window out
    // again.
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange) {
            board().window_not_minimised = isMinimized() ? 0 : 1;
            if (board().window_not_minimised) handle_hand_window_resized();
        }
        QWidget::changeEvent(e);
    }
    // The typed note is committed before the question, so a note in progress counts as a change.
    // Ignoring the event keeps the window open after a cancel or a failed save.
    void closeEvent(QCloseEvent* e) override {
        const DialogOwner owner(this);
        board().note_typing = 0;
        commit_hand_note_edit();
        if (!confirm_discard_hand_drawing()) {
            e->ignore();
            return;
        }
        e->accept();
        // Only a window the user closes hands the focus back; one that goes with the main
        // window has nothing to hand it to.
        board_hooks().focus_experiment_canvas();
    }
    ~HandBoardWindow() override { run_hand_board_closing_steps(); }
};

void place(QWidget* w, int x, int y, int width, int height) {
    if (w) w->setGeometry(x, y, width, height);
}

// Buttons are sorted by tag so that element k − 1 is tag k; layout_hand_component_box deletes from
// the end on that basis.
std::vector<QToolButton*> box_buttons() {
    std::vector<QToolButton*> out;
    QWidget* w = hand_board_window();
    if (!w) return out;
    for (QToolButton* b : w->findChildren<QToolButton*>())
        if (b->property("hand_box_tag").toInt() > 0) out.push_back(b);
    std::sort(out.begin(), out.end(), [](QToolButton* a, QToolButton* b) {
        return a->property("hand_box_tag").toInt() < b->property("hand_box_tag").toInt();
    });
    return out;
}

// The "paged_down" property records which picture is shown. The up picture means the box is paged
// down.
void show_paging_picture(bool up) {
    set_label_picture(board_control(ctl::board::手绘上下标签), builtin_picture(up ? kScrollUp : kScrollDown));
    if (QWidget* label = board_control(ctl::board::手绘上下标签)) label->setProperty("paged_down", up);
}

bool paged_down() {
    QWidget* label = board_control(ctl::board::手绘上下标签);
    return label && label->property("paged_down").toBool();
}

// Tag plus offset gives the box entry, so tag 3 with offset 6 picks entry 9.
void box_button_clicked(QToolButton* button) {
    BoardState& b = board();
    b.current_tool = hand_box_type(button->property("hand_box_tag").toInt() + b.box_offset);
    switch_hand_tool(b.current_tool);
}

// Tag k sits at y = 220 + 24(k − 1): tag 1 at 220 and tag 3 at 268. "hand_tool" lets
// uncheck_tool_buttons find it, and "hand_box_tag" gives its order.
QToolButton* make_box_button(QWidget* parent, int tag) {
    auto* button = new QToolButton(parent);
    button->setObjectName(tag == 1 ? QStringLiteral("手绘父按钮") : QStringLiteral("手绘父按钮%1").arg(tag));
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setProperty("hand_tool", true);
    button->setProperty("hand_box_tag", tag);
    button->setGeometry(5, 220 + 24 * (tag - 1), 77, 24);
    QObject::connect(button, &QToolButton::clicked, button, [button] { box_button_clicked(button); });
    button->show();
    return button;
}

}  // namespace

// An open window is only restored, raised and activated. A new one starts from a default board
// state and is marked unmodified last, after the tool has been switched.
void open_hand_board_window() {
    if (QWidget* open = hand_board_window()) {
        open->showNormal();
        open->raise();
        open->activateWindow();
        return;
    }
    reset_board_state();
    auto* w = new HandBoardWindow(main_window());
    set_hand_board_window(w);
    // 850 − 8 by 655 − 34 gives a client area of 842 × 621.
    w->resize(850 - kDesignFrameWidth, 655 - kDesignFrameHeight);  // the form's 850 × 655 with its frame
    build_hand_board_controls(w);
    make_box_button(w, 1)->setChecked(true);
    show_paging_picture(false);
    board().box_offset = 0;
    model().hand_help_text =
        "  翻转、旋转元件：用选择工具单击绘图区某元件，再点击当前元件设置栏中相应操作项。\r\n"
        "  移动元件：用选择工具拖动绘图区某元件到目标位置即可。如果目标位置已有元件，此元件将被替代删除。\r\n"
        "  元件放置、移动、翻转、旋转后，如果此元件接头与导线或其他元件接头重合，则自动与之连接。\r\n"
        "  （右击绘图区可快速切换到选择工具）";
    read_hand_board_settings();
    draw_hand_arrow_sample(true);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a width of 1024 is assumed. The window goes 50 px right of centre,
    // at the top.
    const int screen_width = screen ? screen->geometry().width() : 1024;
    place_window_frame(w, screen_width / 2 - window_frame_size(w).width() / 2 + 50, 0);
    w->show();
    handle_hand_window_resized();
    switch_hand_tool(board().current_tool);
    set_hand_board_modified(false);
}

// True when no window is open or the close was accepted. False when the user kept it open.
bool close_hand_board_window() {
    QWidget* w = hand_board_window();
    return !w || w->close();
}

void run_hand_board_closing_steps() {
    model().hand_undo_stack.clear();
    clear_hand_drawing();
    board().box_offset = 0;
    board().modified = false;
    set_hand_canvases(nullptr, nullptr);
    set_hand_board_window(nullptr);
}

// Sizes are worked in design terms, client area plus frame. A window below 840 × 648 outside is
// only enlarged here; that resize raises another resize event, which does the layout.
void handle_hand_window_resized() {
    QWidget* w = hand_board_window();
    if (!w || board().window_not_minimised == 0) return;
    const int width = w->width() + kDesignFrameWidth, height = w->height() + kDesignFrameHeight;
    const int b = 0, c = 0;
    if (height < 648) {
        w->resize(w->width(), 648 - kDesignFrameHeight);
        return;
    }
    if (width < 840) {
        w->resize(840 - kDesignFrameWidth, w->height());
        return;
    }
    if (auto* t = board_control(ctl::board::菜单工具条)) t->resize(width, t->height());
    if (auto* t = board_control(ctl::board::手绘工具条)) t->resize(width, t->height());
    auto* tabs = board_control<QTabWidget>(ctl::board::手绘选择夹);
    // The tab sits 140 px in from the right edge. With an outer width of 850 it is placed at x
    // 710.
    if (tabs) place(tabs, width - 140 - b, tabs->y(), tabs->width(), height - 143 - c);
    // A panel is as tall as the tab control less the room Qt's tab bar takes above its page.
    const int tab_room = tabs && tabs->currentWidget() ? tabs->height() - tabs->currentWidget()->height() : 0;
    const int panel_height = height - 143 - c - tab_room;
    for (ControlName name : {ctl::board::手绘元件分组框, ctl::board::手绘注释分组框, ctl::board::手绘箭头分组框})
        if (QWidget* g = board_control(name)) g->resize(g->width(), panel_height);
    for (ControlName name : {ctl::board::手绘元件彩条框, ctl::board::手绘注释彩条框, ctl::board::手绘箭头彩条框})
        if (QWidget* s = board_control(name)) s->move(s->x(), panel_height - 24);
    // Both canvases share one geometry. For 850 × 655 outside this is 624 × 507 at (84, 68), and
    // each then syncs its canvas to that size.
    for (ControlName name : {ctl::board::后绘画板, ctl::board::前绘画板})
        if (auto* canvas = board_control<CanvasWidget>(name)) {
            canvas->setGeometry(84, 68, width - 226 - b, height - 148 - c);
            canvas->sync_canvas_size();
        }
    if (QWidget* hint = board_control(ctl::board::手绘提示超级编辑框))
        place(hint, 4, height - 77 - c, width - 15 - b, 40);
    // The box is laid out again because the canvas height may have changed. Only then is the board
    // redrawn at the new size.
    layout_hand_component_box();
    redraw_hand_board();
}

void layout_hand_component_box() {
    QWidget* w = hand_board_window();
    auto* front = board_control(ctl::board::前绘画板);
    if (!w || !front) return;
    std::vector<QToolButton*> buttons = box_buttons();
    const int n = static_cast<int>(buttons.size());
    // As many 24 px buttons as fit, between 1 and kHandBoxTotal. A canvas 507 high gives (507 −
    // 160) / 24 = 14.
    const int d = std::clamp((front->height() - 160) / 24, 1, kHandBoxTotal);
    if (QWidget* frame = board_control(ctl::board::元件箱底标签)) frame->resize(frame->width(), 24 * d + 36);
    // Surplus buttons are deleted from the highest tag down and missing ones added from n + 1 up,
    // so the tags always run 1..d.
    for (int k = n; k > d; --k) delete buttons[static_cast<size_t>(k - 1)];
    for (int k = n + 1; k <= d; ++k) make_box_button(w, k);
    const int count = d;
    QWidget* arrow = board_control(ctl::board::手绘上下标签);
    // When not every entry fits, the paging arrow shows and a paged-down box keeps showing its
    // last count entries.
    if (count < kHandBoxTotal) {
        if (arrow) arrow->show();
        board().box_offset = paged_down() ? kHandBoxTotal - count : 0;
    } else {
        if (arrow) arrow->hide();
        show_paging_picture(false);
        board().box_offset = 0;
    }
    refresh_hand_box_buttons();
}

// A button is checked only when the current tool is its entry's type. Exclusivity is lifted so a
// checked button can be unchecked.
void refresh_hand_box_buttons() {
    const BoardState& b = board();
    for (QToolButton* button : box_buttons()) {
        const int entry = button->property("hand_box_tag").toInt() + b.box_offset;
        const QImage& picture = hand_box_picture(entry);
        button->setIcon(QIcon(QPixmap::fromImage(picture)));
        button->setIconSize(picture.size());
        button->setToolTip(QString::fromUtf8(hand_box_type(entry)));
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(b.current_tool == hand_box_type(entry));
        button->setAutoExclusive(exclusive);
    }
}

// The box toggles between offset 0 and the last entries. With kHandBoxTotal 20 and 14 buttons the
// offset becomes 6, showing entries 7..20.
void page_hand_component_box() {
    if (QWidget* front = board_control(ctl::board::前绘画板)) front->setFocus();
    const int count = static_cast<int>(box_buttons().size());
    if (board().box_offset != 0) {
        board().box_offset = 0;
        show_paging_picture(false);
    } else {
        board().box_offset = kHandBoxTotal - count;
        show_paging_picture(true);
    }
    refresh_hand_box_buttons();
}

// An unmodified drawing closes without asking. For Yes, only a save hook returning 1 counts as
// saved; No discards the drawing.
bool confirm_discard_hand_drawing() {
    if (!board().modified) return true;
    const MsgAnswer answer = dialogs().message_box(QStringLiteral("手绘电路图已经修改，是否保存？"),
                                                   QStringLiteral("电路图手绘板"), MsgIcon::Question,
                                                   MsgButtons::YesNoCancel);
    if (answer == MsgAnswer::Cancel) return false;
    if (answer == MsgAnswer::Yes) {
        if (board_hooks().save_hand_file() != 1) return false;
        set_hand_board_modified(false);
    }
    return true;
}

// Fills the panel's board hooks with lambdas that set the name, category and description fields,
// redraw, push undo and focus the canvas.
void install_board_panel_hooks() {
    BoardPanelHooks& h = board_panel_hooks();
    h.show_symbol = [](const std::string& category, const std::string& name, const std::string& description) {
        set_board_text(ctl::board::类别编辑框, category);
        set_board_text(ctl::board::名称编辑框, name);
        set_board_text(ctl::board::手绘元说明标签, description);
        if (QWidget* canvas = board_control(ctl::board::前绘画板)) canvas->update();  // the selection frame moves
    };
    h.show_symbol_name = [](const std::string& name) { set_board_text(ctl::board::名称编辑框, name); };
    h.push_hand_undo_snapshot = [] { push_hand_undo_snapshot(); };
    h.redraw_hand_board = [] { redraw_hand_board(); };
    h.focus_board_canvas = [] {
        if (QWidget* canvas = board_control(ctl::board::前绘画板)) canvas->setFocus();
    };
}
