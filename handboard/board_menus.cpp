/*
 * Builds the board window's menu strip and command toolbar, and routes their presses through
 * run_hand_command or set_hand_flag. The four display switches are driven by one table, kFlags:
 * each row ties a HandFlag to a settings key, a BoardState member, a default and the names of its
 * two checkable menu items. Reading, setting and restoring all walk that table and keep global,
 * check marks and stored setting in step; setting and restoring also redraw. before_command runs
 * ahead of every toolbar command and every menu opening.
 */
#include "handboard/board_menus.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <array>

#include "handboard/board_controls.h"
#include "handboard/board_handlers.h"
#include "handboard/board_hooks.h"
#include "handboard/board_redraw.h"
#include "handboard/board_state.h"
#include "handboard/board_tools.h"
#include "handboard/board_window.h"
#include "model/model_state.h"
#include "platform/dialogs.h"
#include "platform/settings_store.h"

namespace {

// global points at the BoardState int the flag drives. on_item and off_item are both the menu
// captions and the QAction object names that menu_item looks up.
struct FlagRow {
    HandFlag flag;
    const char* key;
    int BoardState::*global;
    bool default_on;
    const char* on_item;
    const char* off_item;
    const char* submenu;
};

// Rows must stay in HandFlag order, because row_of indexes this array by the enum's value.
constexpr std::array<FlagRow, 4> kFlags = {{
    {HandFlag::NamesInCircle, "XSDBDJ", &BoardState::names_in_circle, true, "元件名写在圆圈内", "元件名写在圆圈外",
     "电表电动机画法"},
    {HandFlag::ShowPolarity, "XSZFJ", &BoardState::show_polarity, true, "显示正负极", "隐藏正负极", "电表正负极显隐"},
    {HandFlag::ShowNames, "XSSHM", &BoardState::show_names, true, "显示元件名", "隐藏元件名", "元件名标签显隐"},
    {HandFlag::ShowSliderMark, "XSPBS", &BoardState::show_slider_mark, false, "显示标识P", "隐藏标识P",
     "动触头标识显隐"},
}};

const FlagRow& row_of(HandFlag flag) { return kFlags[static_cast<size_t>(flag)]; }

QAction* menu_item(const char* name) {
    QWidget* w = hand_board_window();
    return w ? w->findChild<QAction*>(QString::fromUtf8(name)) : nullptr;
}

// Only on == 1 checks the on item; any other value checks the off item. Exactly one of the pair
// ends up checked.
void show_check(const FlagRow& row, int on) {
    if (QAction* a = menu_item(row.on_item)) a->setChecked(on == 1);
    if (QAction* a = menu_item(row.off_item)) a->setChecked(on != 1);
}

void store_hand_flag_setting(const char* key, int on) {
    // A set flag is stored as "Z" and a cleared one as an empty string. read_hand_board_settings
    // treats any non-empty value as on.
    SettingsStore::write(QString::fromLatin1(key), on == 1 ? QStringLiteral("Z") : QString());
}

QAction* add_item(QMenu* menu, const char* name, std::function<void()> action, bool checkable = false) {
    QAction* a = menu->addAction(QString::fromUtf8(name));
    // The caption doubles as the object name, which is how show_check finds the action again.
    a->setObjectName(QString::fromUtf8(name));
    a->setCheckable(checkable);
    // The connection's context is the action, so it ends when the action is destroyed.
    QObject::connect(a, &QAction::triggered, a, [action] { action(); });
    return a;
}

// Every menu and toolbar press stores a note being typed and ends a wire being drawn first.
void before_command() {
    board().note_typing = 0;
    commit_hand_note_edit();
    // Ending the wire stores it as it stands, so a save or undo that follows acts on the finished
    // wire.
    if (board().wire_in_progress == 1) finish_hand_wire();
}

QMenu* file_menu(QWidget* window) {
    auto* menu = new QMenu(QStringLiteral("文件&F"), window);
    menu->setObjectName(QStringLiteral("文件&F"));
    add_item(menu, "开始新的手绘", [] { run_hand_command(HandCommand::New); });
    add_item(menu, "打开手绘文件", [] { run_hand_command(HandCommand::Open); });
    add_item(menu, "保存手绘文件", [] { run_hand_command(HandCommand::Save); });
    menu->addSeparator();
    QMenu* habits = menu->addMenu(QStringLiteral("手绘习惯设置"));
    habits->setObjectName(QStringLiteral("手绘习惯设置"));
    // The two items of each flag are checkable but ungrouped. Clicking a checked item unchecks it,
    // and set_hand_flag then restores the marks through show_check.
    for (const FlagRow& row : kFlags) {
        QMenu* sub = habits->addMenu(QString::fromUtf8(row.submenu));
        // The slider mark's menu lists "hide" first.
        const bool hide_first = row.flag == HandFlag::ShowSliderMark;
        const HandFlag flag = row.flag;
        auto on = [flag] { set_hand_flag(flag, 1); };
        auto off = [flag] { set_hand_flag(flag, 0); };
        if (hide_first) add_item(sub, row.off_item, off, true);
        add_item(sub, row.on_item, on, true);
        if (!hide_first) add_item(sub, row.off_item, off, true);
    }
    // Restores all four flags with one redraw.
    add_item(habits, "一键恢复默认值", [] { restore_hand_flag_defaults(); });
    return menu;
}

QMenu* help_menu(QWidget* window) {
    auto* menu = new QMenu(QStringLiteral("帮助&H"), window);
    menu->setObjectName(QStringLiteral("帮助&H"));
    add_item(menu, "使用帮助", [] { board_hooks().open_help_file(); });
    return menu;
}

// The menu bar's top 16 pixels lie above the window, as the form has it, and the command bar
// covers its last 4: its buttons stand in the 20 pixels between, side by side from the left.
void add_menu_button(QToolBar* bar, QMenu* menu, int& left) {
    auto* button = new QToolButton(bar);
    button->setText(menu->title());
    button->setObjectName(menu->objectName() + QStringLiteral("按钮"));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
    button->setGeometry(left, 16, button->sizeHint().width(), 20);
    // Each button starts where the previous one ended.
    left += button->width();
    // Opening either menu runs before_command. This covers the flag and help items, which do not
    // pass through run_hand_command.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [] { before_command(); });
}

struct ToolbarEntry {
    const char* caption;
    const char* tooltip;
    HandCommand command;
    QStyle::StandardPixmap icon;
};

constexpr std::array<ToolbarEntry, 9> kToolbar = {{
    {"开始", "清空并开始新的手绘", HandCommand::New, QStyle::SP_FileIcon},
    {"打开", "打开手绘文件", HandCommand::Open, QStyle::SP_DialogOpenButton},
    {"保存", "保存手绘文件", HandCommand::Save, QStyle::SP_DialogSaveButton},
    {"后退", "后退一步", HandCommand::Undo, QStyle::SP_ArrowBack},
    {"存图片", "保存当前图片", HandCommand::SavePicture, QStyle::SP_DriveHDIcon},
    {"电路图", "生成简化电路图", HandCommand::Diagram, QStyle::SP_FileDialogDetailedView},
    {"实验室", "转回实验室", HandCommand::Laboratory, QStyle::SP_ComputerIcon},
    {"帮助", "详细使用帮助", HandCommand::Help, QStyle::SP_DialogHelpButton},
    {"退出", "退出手绘板", HandCommand::Exit, QStyle::SP_DialogCloseButton},
}};

void new_drawing() {
    // Declining the question leaves the drawing, the history and the modified flag as they were.
    if (!confirm_discard_hand_drawing()) return;
    reset_hand_board();
    // The history is emptied after the reset, so nothing can be undone back into the old drawing.
    model().hand_undo_stack.clear();
    set_hand_board_modified(false);
}

void open_drawing() {
    if (!confirm_discard_hand_drawing()) return;
    // The frame reads the file first: a cancelled dialog or a bad file leaves board and history.
    if (board_hooks().open_hand_file() != 1) return;
    // The history restarts from push_hand_undo_snapshot, taken after the file was read. New, by
    // contrast, leaves the history empty.
    model().hand_undo_stack.clear();
    push_hand_undo_snapshot();
    set_hand_board_modified(false);
}

}  // namespace

void build_hand_board_menus(QWidget* window) {
    auto* menus = new QToolBar(window);
    menus->setObjectName(ctl::board::菜单工具条.q());
    // A y of −16 puts the strip's first 16 pixels above the window, where add_menu_button places
    // its buttons at y 16.
    menus->setGeometry(0, -16, 784, 40);
    int left = 4;
    add_menu_button(menus, file_menu(window), left);
    add_menu_button(menus, help_menu(window), left);

    // Over the menu bar's last 4 pixels and down to the canvas at 68: captions under the icons.
    auto* bar = new QToolBar(window);
    bar->setObjectName(ctl::board::手绘工具条.q());
    bar->setGeometry(0, 20, 556, 48);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(16, 16));
    for (size_t i = 0; i < kToolbar.size(); ++i) {
        // Separators go before entries 0, 4 and 7, grouping New to Undo, SavePicture to
        // Laboratory, and Help with Exit.
        if (i == 0 || i == 4 || i == 7) bar->addSeparator();
        const ToolbarEntry& e = kToolbar[i];
        QAction* a = bar->addAction(window->style()->standardIcon(e.icon), QString::fromUtf8(e.caption));
        a->setObjectName(QStringLiteral("手绘工具条_") + QString::fromUtf8(e.caption));
        a->setToolTip(QString::fromUtf8(e.tooltip));
        const HandCommand command = e.command;
        QObject::connect(a, &QAction::triggered, a, [command] { run_hand_command(command); });
    }
}

void read_hand_board_settings() {
    BoardState& b = board();
    for (const FlagRow& row : kFlags) {
        // A missing key reads as "Z" for flags on by default and as empty otherwise.
        const QString stored = SettingsStore::read(QString::fromLatin1(row.key), row.default_on ? QStringLiteral("Z") : QString());
        b.*row.global = stored.isEmpty() ? 0 : 1;
        show_check(row, b.*row.global);
    }
    // The arrow values are read as text and truncated through double. "15.7" gives 15, and text
    // that is not a number gives 0.
    b.arrow_type = static_cast<int>(SettingsStore::read(QStringLiteral("SHJLX"), QStringLiteral("0")).toDouble());
    b.arrow_blade = static_cast<int>(SettingsStore::read(QStringLiteral("SHJRC"), QStringLiteral("15")).toDouble());
    b.arrow_shaft = static_cast<int>(SettingsStore::read(QStringLiteral("SHJBC"), QStringLiteral("3")).toDouble());
    // Only blade and shaft have boxes to show their values.
    set_board_text(ctl::board::手绘箭刃编辑框, std::to_string(b.arrow_blade));
    set_board_text(ctl::board::手绘箭柄编辑框, std::to_string(b.arrow_shaft));
}

void set_hand_flag(HandFlag flag, int on) {
    const FlagRow& row = row_of(flag);
    // Order matters only for the last step: the redraw reads the global just written.
    board().*row.global = on;
    show_check(row, on);
    store_hand_flag_setting(row.key, on);
    redraw_hand_board();
}

void restore_hand_flag_defaults() {
    for (const FlagRow& row : kFlags) {
        const int on = row.default_on ? 1 : 0;
        board().*row.global = on;
        show_check(row, on);
        store_hand_flag_setting(row.key, on);
    }
    redraw_hand_board();
}

void run_hand_command(HandCommand command) {
    // The owner is held across the whole switch, including before_command.
    const DialogOwner owner(hand_board_window());  // its dialogs open over the board
    before_command();
    switch (command) {
        case HandCommand::New: new_drawing(); break;
        case HandCommand::Open: open_drawing(); break;
        case HandCommand::Save:
            // Only a return of 1 clears the modified flag. A cancelled or failed save leaves it
            // set.
            if (board_hooks().save_hand_file() == 1) set_hand_board_modified(false);
            break;
        case HandCommand::Undo: undo_hand_board(); break;
        case HandCommand::SavePicture: board_hooks().save_board_picture(); break;
        case HandCommand::Diagram: board_hooks().open_hand_diagram(); break;
        case HandCommand::Laboratory: board_hooks().show_main_window(); break;
        case HandCommand::Help: board_hooks().open_help_file(); break;
        case HandCommand::Exit: close_hand_board_window(); break;
    }
}
