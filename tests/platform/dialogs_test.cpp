/*
 * Checks the dialog layer's pure helpers and its recording implementation: program-style filters
 * of name and pattern entries joined by '|' become Qt's filter form, a default extension is added
 * only when the chosen path has none, and ScriptedDialogs records every request while answering
 * from queues the test fills. The scripted instance is installed for one test and removed with
 * install_dialogs(nullptr) at its end, so later tests get Qt's dialogs again.
 */
#include <gtest/gtest.h>

#include "platform/dialogs.h"

// Entries alternate name, patterns; a name that already shows its patterns in parentheses is kept
// as written, otherwise " (patterns)" is appended, and each ';' among patterns becomes a space.
// Entries are joined with ";;".
TEST(DialogFilter, ProgramFormBecomesQtForm) {
    struct Case { const char* in; const char* out; } cases[] = {
        {"电路实验文件(*.aie)|*.aie", "电路实验文件(*.aie)"},
        // Several entries; names that do not show their patterns get them appended.
        {"图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif|所有文件(*.*)|*.*",
         "图片文件(*.BMP);;支持的图象文件(JPG,BMP,GIF) (*.jpg *.bmp *.gif);;所有文件(*.*)"},
        // A name showing semicolon patterns gets Qt's spaces.
        {"图片(*.jpg;*.png)|*.jpg;*.png", "图片(*.jpg *.png)"},
        {"文本|*.txt", "文本 (*.txt)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qt_filter_from_program_filter(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// The extension is judged on the file name only, so "/tmp/图.png" keeps its own extension even
// though "BMP" was asked for.
TEST(DialogFilter, DefaultExtensionOnlyWhenNoneTyped) {
    struct Case { const char* path; const char* ext; const char* out; } cases[] = {
        {"/tmp/实验", "aie", "/tmp/实验.aie"},
        {"/tmp/实验.aie", "aie", "/tmp/实验.aie"},
        {"/tmp/图.png", "BMP", "/tmp/图.png"},
        {"/tmp/a.b/实验", "aie", "/tmp/a.b/实验.aie"},  // a dot in a folder is no extension
        {"/tmp/实验", "", "/tmp/实验"},
        {"", "aie", ""},  // cancelled stays cancelled
    };
    for (const auto& c : cases)
        EXPECT_EQ(with_default_extension(QString::fromUtf8(c.path), c.ext), QString::fromUtf8(c.out)) << c.path;
}

TEST(ScriptedDialogs, RecordsEachDialogAndAnswersFromItsQueues) {
    auto owned = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs* d = owned.get();
    install_dialogs(std::move(owned));
    // Answers are taken from the front in order: the first message box gets No, and once the queue
    // is empty the next gets Yes.
    d->answers = {MsgAnswer::No};
    // save_file returns this path with the "aie" default extension added; the open_file call then
    // finds the queue empty and returns "", read as cancelled.
    d->files = {"/tmp/新实验"};

    EXPECT_EQ(dialogs().message_box("是否保存？", "标题", MsgIcon::Question, MsgButtons::YesNo), MsgAnswer::No);
    // Queue empty: the affirmative answer of the buttons shown.
    EXPECT_EQ(dialogs().message_box("再问", "", MsgIcon::Question, MsgButtons::YesNoCancel), MsgAnswer::Yes);
    // show_message is recorded like a message box with only an Ok button, which is why it sits at
    // shown[2].
    show_message("完成");
    const FileDialogRequest save{"保存实验文件：", "aie", "电路实验文件(*.aie)|*.aie", ""};
    EXPECT_EQ(dialogs().save_file(save), "/tmp/新实验.aie");
    EXPECT_EQ(dialogs().open_file({"打开实验文件：", "aie", "电路实验文件(*.aie)|*.aie", ""}), "");  // cancel

    // Five records: two message boxes, the message, the save and the open request.
    ASSERT_EQ(d->shown.size(), 5u);
    EXPECT_EQ(d->shown[0].kind, "message");
    EXPECT_EQ(d->shown[0].text, "是否保存？");
    EXPECT_EQ(d->shown[0].title, "标题");
    EXPECT_EQ(d->shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(d->shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(d->shown[2].text, "完成");
    EXPECT_EQ(d->shown[2].buttons, MsgButtons::Ok);
    EXPECT_EQ(d->shown[3].kind, "save");
    EXPECT_EQ(d->shown[3].title, "保存实验文件：");
    EXPECT_EQ(d->shown[3].filter, "电路实验文件(*.aie)|*.aie");
    EXPECT_EQ(d->shown[3].default_extension, "aie");
    EXPECT_EQ(d->shown[4].kind, "open");
    install_dialogs(nullptr);
}
