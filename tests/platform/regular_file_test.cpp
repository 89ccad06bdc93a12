#include "platform/regular_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString write_file(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath("f.txt");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

}  // namespace

// The buffer follows the file, not the limit: a limit far beyond what memory holds still reads a
// small file (settings are read this way once per key).
TEST(RegularFile, ReadsASmallFileWhateverTheLimit) {
    QTemporaryDir dir;
    const QString path = write_file(dir, "a=1\n");
    for (const qint64 limit : {qint64(4), qint64(16) << 20, qint64(1) << 40}) {
        QByteArray bytes;
        EXPECT_EQ(read_regular_file(path, limit, bytes), ReadOutcome::Read) << limit;
        EXPECT_EQ(bytes, QByteArray("a=1\n")) << limit;
    }
}

TEST(RegularFile, AFileOverTheLimitIsTooLarge) {
    QTemporaryDir dir;
    const QString path = write_file(dir, "a=12\n");
    QByteArray bytes;
    EXPECT_EQ(read_regular_file(path, 4, bytes), ReadOutcome::TooLarge);
    EXPECT_TRUE(bytes.isEmpty());
}
