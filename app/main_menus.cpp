/*
 * Creates the main window's actions, names each one by objectName, and puts them into the menu bar
 * and, when it exists, the toolbar "实物工具条". Command items reach handle_main_toolbar with a
 * MainCommand; checkable items pass their new checked state to a setter. The menu and the toolbar
 * share the same action objects, so a shortcut, icon or enabled state set once applies to both. No
 * check marks are set while building; sync_settings_checks is called only after every named action
 * exists.
 */
#include "app/main_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

#include "app/frame_settings.h"
#include "app/main_toolbar.h"
#include "app/toolbar_icons.h"
#include "model/model_state.h"

namespace {

// The window is the action's parent and owns it. It is also the connection's context, so the
// connection ends with the window. The callback is moved into the lambda.
QAction* make_action(QMainWindow* w, const char* name, const QString& text, std::function<void()> run) {
    auto* a = new QAction(text, w);
    a->setObjectName(QString::fromUtf8(name));
    QObject::connect(a, &QAction::triggered, w, [run = std::move(run)] { run(); });
    return a;
}

// Every plain command goes through handle_main_toolbar, so a menu item and its toolbar button
// behave the same.
QAction* command(QMainWindow* w, const char* name, const QString& text, MainCommand c) {
    return make_action(w, name, text, [c] { handle_main_toolbar(c); });
}

// triggered carries the checked state after the click, and that state is what the setter receives.
QAction* check_item(QMainWindow* w, const char* name, const QString& text, std::function<void(bool)> set) {
    auto* a = new QAction(text, w);
    a->setObjectName(QString::fromUtf8(name));
    a->setCheckable(true);
    QObject::connect(a, &QAction::triggered, w, [set = std::move(set)](bool on) { set(on); });
    return a;
}

}  // namespace

void build_main_menus(QMainWindow* w) {
    QAction* act_new = command(w, "新建实验", QStringLiteral("新建实验(&N)"), MainCommand::New);
    act_new->setShortcut(QKeySequence::New);
    act_new->setIcon(frame_icon(FrameIcon::New));
    act_new->setIconText(QStringLiteral("新建"));
    act_new->setToolTip(QStringLiteral("清空实验区，开始新的实验"));
    QAction* act_open = command(w, "打开", QStringLiteral("打开(&O)..."), MainCommand::Open);
    act_open->setShortcut(QKeySequence::Open);
    act_open->setIcon(frame_icon(FrameIcon::Open));
    act_open->setIconText(QStringLiteral("打开"));
    act_open->setToolTip(QStringLiteral("打开实验文件"));
    QAction* act_save = command(w, "保存", QStringLiteral("保存(&S)"), MainCommand::Save);
    act_save->setShortcut(QKeySequence::Save);
    act_save->setIcon(frame_icon(FrameIcon::Save));
    act_save->setIconText(QStringLiteral("保存"));
    act_save->setToolTip(QStringLiteral("保存实验文件"));
    QAction* act_save_as = command(w, "另存为", QStringLiteral("另存为(&A)..."), MainCommand::SaveAs);
    act_save_as->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    QAction* act_picture = command(w, "保存图片", QStringLiteral("保存图片(&P)..."), MainCommand::SavePicture);
    act_picture->setIcon(frame_icon(FrameIcon::Picture));
    act_picture->setIconText(QStringLiteral("存图片"));
    act_picture->setToolTip(QStringLiteral("把实验区保存为图片"));
    // A checked item passes 1 and an unchecked one passes 0.
    QAction* act_letters = check_item(w, "显示变阻器的各端点标识", QStringLiteral("显示变阻器的各端点标识"),
                                      [](bool on) { set_show_rheostat_letters(on ? 1 : 0); });
    QAction* act_exit = command(w, "退出", QStringLiteral("退出(&X)"), MainCommand::Exit);
    act_exit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    act_exit->setIcon(frame_icon(FrameIcon::Exit));

    QAction* act_undo = command(w, "后退", QStringLiteral("后退(&Z)"), MainCommand::Undo);
    act_undo->setShortcut(QKeySequence::Undo);
    act_undo->setIcon(frame_icon(FrameIcon::Undo));
    act_undo->setIconText(QStringLiteral("后退"));
    act_undo->setToolTip(QStringLiteral("后退一步 (Ctrl+Z)"));

    QAction* act_board = command(w, "手绘板", QStringLiteral("手绘板(&H)"), MainCommand::HandBoard);
    act_board->setIcon(frame_icon(FrameIcon::HandBoard));
    act_board->setIconText(QStringLiteral("手绘板"));
    act_board->setToolTip(QStringLiteral("打开电路图手绘板"));
    QAction* act_diagram = command(w, "简化电路图", QStringLiteral("简化电路图(&D)"), MainCommand::Diagram);
    act_diagram->setIcon(frame_icon(FrameIcon::Diagram));
    act_diagram->setIconText(QStringLiteral("电路图"));
    act_diagram->setToolTip(QStringLiteral("由实验区生成简化电路图"));

    QAction* act_help = command(w, "使用帮助", QStringLiteral("使用帮助(&H)"), MainCommand::Help);
    act_help->setShortcut(QKeySequence::HelpContents);
    act_help->setIcon(frame_icon(FrameIcon::Help));
    act_help->setIconText(QStringLiteral("帮助"));
    act_help->setToolTip(QStringLiteral("详细使用帮助 (F1)"));
    QAction* act_about = command(w, "关于", QStringLiteral("关于(&A)"), MainCommand::About);

    QMenuBar* bar = w->menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("文件(&F)"));
    file->addActions({act_new, act_open, act_save, act_save_as});
    file->addSeparator();
    file->addAction(act_picture);
    file->addSeparator();
    file->addAction(act_letters);
    file->addSeparator();
    file->addAction(act_exit);

    QMenu* edit = bar->addMenu(QStringLiteral("编辑(&E)"));
    edit->addAction(act_undo);

    QMenu* settings = bar->addMenu(QStringLiteral("设置(&S)"));
    QMenu* width_menu = settings->addMenu(QStringLiteral("导线粗细"));
    auto* width_group = new QActionGroup(w);
    // This builds four exclusive items, "导线粗细3" to "导线粗细6". The bool is ignored because triggering
    // an item in an exclusive group leaves it checked, so a trigger always means "use px".
    for (int px = 3; px <= 6; ++px) {
        // The UTF-8 bytes live until the end of the loop body, which covers the check_item call
        // that turns them into the objectName.
        const QByteArray name = QStringLiteral("导线粗细%1").arg(px).toUtf8();
        QAction* a = check_item(w, name.constData(), QStringLiteral("%1 像素").arg(px), [px](bool) { set_wire_pen_width(px); });
        width_group->addAction(a);
        width_menu->addAction(a);
    }
    settings->addAction(check_item(w, "手动调零", QStringLiteral("手动调零"), [](bool on) { set_manual_zeroing(on ? 1 : 0); }));
    // Checked means a burnt-out lamp turns black.
    settings->addAction(check_item(w, "灯坏效果", QStringLiteral("灯坏效果"), [](bool on) { set_lamp_no_blackening(on ? 0 : 1); }));
    QMenu* panel_menu = settings->addMenu(QStringLiteral("设置面板"));
    auto* panel_group = new QActionGroup(w);
    // Size is switched only when the current size differs, so picking the size already shown does
    // nothing. toggle_panel_size flips between the two sizes.
    QAction* large = check_item(w, "设置面板大", QStringLiteral("大设置面板"), [](bool) {
        if (model().panel_large == 0) toggle_panel_size();
    });
    QAction* small = check_item(w, "设置面板小", QStringLiteral("小设置面板"), [](bool) {
        if (model().panel_large != 0) toggle_panel_size();
    });
    panel_group->addAction(large);
    panel_group->addAction(small);
    panel_menu->addActions({large, small});

    QMenu* tools = bar->addMenu(QStringLiteral("工具(&T)"));
    tools->addActions({act_board, act_diagram});

    QMenu* help = bar->addMenu(QStringLiteral("帮助(&H)"));
    help->addAction(act_help);
    help->addSeparator();
    help->addAction(act_about);

    // Without that toolbar the actions appear in the menus only. Qt uses the iconText set above as
    // the short label on toolbar buttons.
    if (auto* toolbar = w->findChild<QToolBar*>(QStringLiteral("实物工具条"))) {
        toolbar->addActions({act_new, act_open, act_save});
        toolbar->addSeparator();
        toolbar->addAction(act_undo);
        toolbar->addSeparator();
        toolbar->addActions({act_picture, act_board, act_diagram});
        toolbar->addSeparator();
        toolbar->addAction(act_help);
    }
    // Called last, once every named item above exists.
    sync_settings_checks();
}
