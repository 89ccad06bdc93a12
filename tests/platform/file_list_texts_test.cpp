// The file dialogs' list speaks Chinese: column headings, folder and file types, sizes and dates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include "platform/dialogs.h"
#include "platform/file_list_texts.h"

namespace {

TEST(FileListTexts, SizesTypesAndDatesReadAsInAChineseFileList) {
    struct Size { qint64 bytes; const char* shown; };
    // Below 1024 the count stays in bytes; from 1024 each unit is 1024 of the last with at most
    // one decimal and no ".0": 1536 is 1.5 KB, 5 MB plus 300 KB is about 5.29 MB, shown 5.3 MB.
    for (const Size& s : {Size{0, "0 字节"}, Size{1023, "1023 字节"}, Size{1024, "1 KB"}, Size{1536, "1.5 KB"},
                          Size{150 * 1024, "150 KB"}, Size{5 * 1024 * 1024 + 300 * 1024, "5.3 MB"},
                          Size{3LL * 1024 * 1024 * 1024, "3 GB"}})
        EXPECT_EQ(chinese_file_size(s.bytes), QString::fromUtf8(s.shown)) << s.bytes;

    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("实验")));
    struct Type { const char* name; const char* shown; };
    // Only the folder exists on disk; the other names are typed from their suffix, upper-cased, so
    // "图.Png" gives "PNG 文件" and no suffix gives plain "文件".
    for (const Type& t : {Type{"实验", "文件夹"}, Type{"电路.aie", "AIE 文件"}, Type{"图.Png", "PNG 文件"},
                          Type{"说明", "文件"}})
        EXPECT_EQ(chinese_file_type(QFileInfo(QDir(dir.path()).filePath(QString::fromUtf8(t.name)))),
                  QString::fromUtf8(t.shown))
            << t.name;

    // The time is handed over in UTC and shown as local time, with no leading zero on month, day
    // or hour but two-digit minutes.
    EXPECT_EQ(chinese_file_date(QDateTime(QDate(2024, 3, 5), QTime(9, 7)).toUTC()), QStringLiteral("2024/3/5 9:07"));
    EXPECT_EQ(chinese_file_date(QDateTime()), QString());
}

// Opens Qt's real file dialog, installed by install_dialogs(nullptr), and reads its list from a
// timer that fires while the dialog is modal.
TEST(FileListTexts, TheRealDialogListsAFolderAndAFileInChinese) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("实验")));
    QFile file(QDir(dir.path()).filePath(QStringLiteral("电路.aie")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 2048 bytes, so the size column must read "2 KB".
    file.write(QByteArray(2048, 'x'));
    file.close();

    // Filled from inside the dialog's event loop, because open_file blocks until the dialog
    // closes.
    QStringList headings, folder_row, file_row;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* list = dialog ? dialog->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
        if (!list || !list->model()) return;
        const QModelIndex root = list->rootIndex();
        // Returning here makes the timer try again 50 ms later, until both rows have been read in.
        if (list->model()->rowCount(root) < 2) return;  // the folder is read in the background
        for (int c = 0; c < 4; ++c) headings << list->model()->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < 2; ++r) {
            // Row order is not assumed; the name column decides which list a row fills.
            QStringList& row = list->model()->index(r, 0, root).data().toString() == QStringLiteral("实验") ? folder_row : file_row;
            for (int c = 0; c < 3; ++c) row << list->model()->index(r, c, root).data().toString();
        }
        // The size column must be at least as wide as its contents need, so no size is cut short.
        EXPECT_GE(list->header()->sectionSize(1), list->header()->sectionSizeHint(1)) << "the size column shows whole";
        // Rejecting ends the modal loop, so open_file returns an empty path.
        dialog->reject();
    });
    look.start(50);
    install_dialogs(nullptr);
    FileDialogRequest request;
    request.title = QStringLiteral("打开");
    request.filter = QStringLiteral("电路实验文件(*.aie)|*.aie");
    request.initial_path = dir.path();
    EXPECT_TRUE(dialogs().open_file(request).isEmpty());
    EXPECT_EQ(headings, (QStringList{"名称", "大小", "类型", "修改日期"}));
    EXPECT_EQ(folder_row, (QStringList{"实验", "", "文件夹"}));
    EXPECT_EQ(file_row, (QStringList{"电路.aie", "2 KB", "AIE 文件"}));
}

}  // namespace
