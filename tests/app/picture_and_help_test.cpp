// Picture export by file suffix, and the help page written beside the program or in the
// user's data folder.
#include <QCryptographicHash>
#include <QImage>
#include <QImageReader>
#include <sys/stat.h>

#include "app/help_file.h"
#include "app/picture_export.h"
#include "frame_fixture.h"
#include "platform/atomic_file.h"
#include "platform/gif_image.h"

TEST_F(FrameTest, PicturesAreWrittenInTheFormatOfTheirSuffix) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    struct Case { const char* name; bool written; const char* format; };
    // The suffix decides the format without regard to case, so "b.BMP" gives bmp. Both ".jpg" and
    // ".jpeg" give jpeg, and an unknown suffix or no suffix is refused.
    const Case cases[] = {
        {"a.png", true, "png"}, {"b.BMP", true, "bmp"}, {"c.jpg", true, "jpeg"}, {"d.jpeg", true, "jpeg"},
        {"e.gif", true, "gif"}, {"f.txt", false, nullptr}, {"noext", false, nullptr},
    };
    for (const Case& c : cases) {
        const QString path = temp.filePath(QString::fromUtf8(c.name));
        QString message;
        EXPECT_EQ(write_picture_file(picture, path, message), c.written) << c.name;
        // GIF output is read back with the program's own decoder and compared with the whole
        // source picture.
        if (c.written && QByteArray(c.format) == "gif") {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(decode_gif(f.readAll()), picture) << c.name;
        } else if (c.written) {
            // QImageReader::format() detects the format from the file's bytes, so this checks what
            // was written, not just the name.
            QImageReader reader(path);
            EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.name;
            EXPECT_EQ(reader.size(), QSize(40, 30));
        } else {
            // A refused suffix must produce a message and leave no file behind.
            EXPECT_FALSE(message.isEmpty()) << c.name;
            EXPECT_FALSE(QFile::exists(path)) << c.name;
        }
    }
    QString message;
    // The return value is ignored here; only the wording of the refusal matters, which must list
    // the working suffixes.
    write_picture_file(picture, temp.filePath(QStringLiteral("x.tif")), message);
    EXPECT_TRUE(message.contains(QStringLiteral(".png")) && message.contains(QStringLiteral(".gif")))
        << "the message names every suffix that works";
}

// scripted->files answers the save dialog and scripted->answers the later question, both consumed
// in order. shown[0] is the file dialog with its prompt and pipe-separated filter, and shown[1] is
// the yes/no offer to view, answered No.
TEST_F(FrameTest, SavingTheExperimentAreaAsksThenOffersToShowIt) {
    const QString path = temp.filePath(QStringLiteral("实验.png"));
    scripted->files = {path};
    scripted->answers = {MsgAnswer::No};
    save_canvas_picture(1);
    ASSERT_EQ(scripted->shown.size(), 2u);
    EXPECT_EQ(scripted->shown[0].text, QStringLiteral("保存当前图片："));
    EXPECT_EQ(scripted->shown[0].filter,
              QStringLiteral("图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF,PNG)|*.jpg;*.bmp;*.gif;*.png|所有文件(*.*)|*.*"));
    EXPECT_EQ(scripted->shown[1].text, QStringLiteral("成功保存图片，是否查看？"));
    EXPECT_EQ(scripted->shown[1].buttons, MsgButtons::YesNo);
    EXPECT_EQ(QImage(path).size(), canvas_picture(1).size());

    scripted->shown.clear();
    scripted->files = {temp.filePath(QStringLiteral("实验.gif"))};
    scripted->answers = {MsgAnswer::No};
    save_canvas_picture(1);
    ASSERT_EQ(scripted->shown.size(), 2u);
    EXPECT_EQ(scripted->shown[1].text, QStringLiteral("成功保存图片，是否查看？"));
    QFile gif(temp.filePath(QStringLiteral("实验.gif")));
    ASSERT_TRUE(gif.open(QIODevice::ReadOnly));
    // The saved GIF is decoded and compared in size and at pixel (2,2) with the canvas picture
    // converted to RGB32, the format the comparison pixel is taken from.
    const QImage back = decode_gif(gif.readAll());
    EXPECT_EQ(back.size(), canvas_picture(1).size());
    EXPECT_EQ(back.pixel(2, 2), canvas_picture(1).convertToFormat(QImage::Format_RGB32).pixel(2, 2));

    scripted->shown.clear();
    // Nothing is left in scripted->files, so the save dialog returns no file, and only the dialog
    // itself is recorded: no second message follows.
    save_canvas_picture(1);  // cancelled
    EXPECT_EQ(scripted->shown.size(), 1u);
}

TEST_F(FrameTest, HelpPageIsWrittenWhenMissingOrChanged) {
    const QByteArray builtin = builtin_help_bytes();
    ASSERT_FALSE(builtin.isEmpty());
    const QString text = QString::fromUtf8(builtin);
    // The built-in page must mention each listed topic.
    for (const char* topic : {"搭建电路", "电流表", "多用表", "手绘板", "简化电路图"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;

    const QString program = temp.filePath(QStringLiteral("program"));
    const QString data = temp.filePath(QStringLiteral("data"));
    // When the program folder can be created, the page goes there and holds exactly the built-in
    // bytes.
    const QString path = ensure_help_file(program, data);
    EXPECT_TRUE(path.startsWith(program));
    EXPECT_TRUE(path.endsWith(QString::fromUtf8(kHelpFileName)));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), builtin);
    f.close();

    // The page is overwritten with other bytes, and the next call must return the same path and
    // restore the built-in content.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("old help");
    f.close();
    EXPECT_EQ(ensure_help_file(program, data), path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), builtin) << "a page whose digest differs is written again";
}

TEST_F(FrameTest, APipeInPlaceOfTheHelpPageIsReplacedNotWaitedOn) {
    const QString program = temp.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(program));
    const QString pipe = QDir(program).filePath(QString::fromUtf8(kHelpFileName));
    // A named pipe sits where the page belongs. Opening it for reading or writing would block
    // until the other end opened, so a hang here means the code waited on it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(ensure_help_file(program, temp.filePath(QStringLiteral("data"))), pipe);
    // The pipe must have been replaced by a regular file.
    EXPECT_TRUE(QFileInfo(pipe).isFile());
}

TEST_F(FrameTest, HelpPageFallsBackToTheDataFolder) {
    // A "folder" below a plain file can be created by nobody, root included.
    QFile blocker(temp.filePath(QStringLiteral("plain-file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The program folder lies below a plain file, so it cannot be created, and the page must land
    // in the data folder instead.
    const QString program = temp.filePath(QStringLiteral("plain-file/program"));
    const QString data = temp.filePath(QStringLiteral("data"));
    const QString path = ensure_help_file(program, data);
    EXPECT_TRUE(path.startsWith(data)) << path.toStdString();
    EXPECT_TRUE(QFile::exists(path));
    // When both folders lie below the plain file, no page can be written and the result is an
    // empty path.
    EXPECT_TRUE(ensure_help_file(program, temp.filePath(QStringLiteral("plain-file/data"))).isEmpty());
}

// A failed write (a full disk) keeps the old picture and help page, and the user is told so
// instead of being offered to look at a picture that is not there.
TEST_F(FrameTest, FailedWritesKeepOldPicturesAndHelpPages) {
    const QString path = temp.filePath(QStringLiteral("实验.png"));
    QImage old(10, 10, QImage::Format_RGB32);
    old.fill(Qt::red);
    ASSERT_TRUE(old.save(path));
    // The old file's bytes are captured so the failed save can be checked byte for byte.
    const QByteArray old_bytes = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();

    // Writes now fail at the flush step. The save dialog still appears, then a warning saying the
    // original file was not changed replaces the offer to view.
    inject_write_fault(WriteFault::Flush);
    scripted->files = {path};
    save_canvas_picture(1);
    ASSERT_EQ(scripted->shown.size(), 2u);
    EXPECT_EQ(scripted->shown[1].icon, MsgIcon::Warning);
    EXPECT_TRUE(scripted->shown[1].text.contains(QStringLiteral("原来的文件没有改动")))
        << scripted->shown[1].text.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old_bytes);

    const QString program = temp.filePath(QStringLiteral("program"));
    // The help page fails under the same fault and yields an empty path.
    EXPECT_TRUE(ensure_help_file(program, temp.filePath(QStringLiteral("data"))).isEmpty());
    // The fault is cleared before the existence check, and so before any later writes.
    inject_write_fault(WriteFault::None);
    // A failed help write leaves no page behind.
    EXPECT_FALSE(QFile::exists(QDir(program).filePath(QString::fromUtf8(kHelpFileName))));
}
