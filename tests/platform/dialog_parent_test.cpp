// Which window a dialog opens over: the window that runs the command, never simply the main
// window, so the asking window keeps its place in front.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/controls.h"
#include "platform/dialogs.h"

namespace {

TEST(DialogParent, TheAskingWindowOwnsItsDialogsAndNestedOwnersUnwind) {
    QWidget main, board, diagram;
    main.setObjectName(QStringLiteral("主窗体"));
    board.setObjectName(QStringLiteral("电路图手绘板"));
    diagram.setObjectName(QStringLiteral("diagram_window"));
    auto* board_button = new QWidget(&board);
    set_main_window(&main);
    auto scripted = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs* shown = scripted.get();
    install_dialogs(std::move(scripted));

    EXPECT_EQ(dialog_parent(), &main) << "nothing active: the main window";
    {
        const DialogOwner owner(board_button);  // a control names its window
        EXPECT_EQ(dialog_parent(), &board);
        show_message(QStringLiteral("手绘电路图目前只支持一个电源。"));
        {
            const DialogOwner inner(&diagram);
            dialogs().save_file(FileDialogRequest{});
        }
        dialogs().open_file(FileDialogRequest{});
    }
    EXPECT_EQ(dialog_parent(), &main);
    ASSERT_EQ(shown->shown.size(), 3u);
    EXPECT_EQ(shown->shown[0].parent, board.objectName());
    EXPECT_EQ(shown->shown[1].parent, diagram.objectName());
    EXPECT_EQ(shown->shown[2].parent, board.objectName());

    install_dialogs(nullptr);
    set_main_window(nullptr);
}

TEST(DialogParent, AnOwnerThatGoesWhileItsDialogIsOpenTakesTheDialogAlong) {
    install_dialogs(nullptr);  // Qt's own dialogs
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "message box" : "file dialog");
        auto* window = new QWidget;
        window->show();
        // Whatever the dialog's closing does, the window it opened over is gone by then.
        QTimer::singleShot(100, window, [window] { delete window; });
        QTimer::singleShot(3000, [] {
            if (QWidget* left = QApplication::activeModalWidget()) left->close();
        });
        const DialogOwner owner(window);
        if (kind == 0) EXPECT_EQ(dialogs().message_box(QStringLiteral("提示"), QString(), MsgIcon::None, MsgButtons::YesNo), MsgAnswer::Cancel);
        else EXPECT_TRUE(dialogs().open_file(FileDialogRequest{}).isEmpty());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

}  // namespace
