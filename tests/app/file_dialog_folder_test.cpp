// File dialogs start in the folder last used, unless they name a file of their own.
#include <QAction>
#include <QDir>

#include "frame_fixture.h"
#include "platform/controls.h"

TEST_F(FrameTest, FileDialogsStartInTheFolderLastUsed) {
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("课件")));
    const QString lesson = temp.filePath(QStringLiteral("课件"));

    // files holds the scripted dialog's answer: one path accepts the dialog with that file, and an
    // empty list cancels it.
    scripted->files = {lesson + QStringLiteral("/串联.aie")};
    trigger_action("另存为");
    scripted->files = {};
    trigger_action("保存图片");  // cancelled
    // shown records each dialog with its start path; index 1 is the picture dialog that follows
    // the save-as.
    ASSERT_EQ(scripted->shown.size(), 2u);
    EXPECT_EQ(scripted->shown[1].start_path, lesson) << "the picture goes beside the experiment";

    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("图片")));
    scripted->files = {temp.filePath(QStringLiteral("图片/电路.png"))};
    trigger_action("保存图片");
    // Saving the picture into 图片 moves the remembered folder there, so the open dialog that
    // follows starts in it.
    scripted->shown.clear();
    trigger_action("打开");  // cancelled
    ASSERT_EQ(scripted->shown.size(), 1u);
    EXPECT_EQ(scripted->shown[0].start_path, temp.filePath(QStringLiteral("图片")));

    scripted->shown.clear();
    trigger_action("另存为");  // the experiment's own file comes first
    ASSERT_EQ(scripted->shown.size(), 1u);
    EXPECT_EQ(scripted->shown[0].start_path, lesson + QStringLiteral("/串联.aie"));

    // Closing the window writes the remembered folder under 最近文件夹.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(SettingsStore::read(QStringLiteral("最近文件夹"), QString()), temp.filePath(QStringLiteral("图片")))
        << "the next start begins there too";
}
