// A whole-file write either replaces the file or leaves the old one, and says why it failed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/atomic_file.h"
#include "platform/canvas.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "tests/common/full_disk.h"

namespace {

// A file that cannot be opened reads as "<missing>" rather than as an empty array, so a missing
// file never passes for the empty file written in WritesAndReplacesWholeFiles.
QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Each test gets its own temporary directory; path() joins a UTF-8 name onto it, so Chinese names
// and names with a folder part resolve inside it.
class AtomicFile : public ::testing::Test {
protected:
    // Clears any injected fault after every test, even one that stops at a failed assertion, so a
    // fault cannot make a later test's writes fail.
    void TearDown() override { inject_write_fault(WriteFault::None); }
    QString path(const char* name) const { return QDir(dir.path()).filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

TEST_F(AtomicFile, WritesAndReplacesWholeFiles) {
    QString reason;
    ASSERT_TRUE(write_file_atomically(path("a.bin"), "first", &reason)) << reason.toStdString();
    ASSERT_TRUE(write_file_atomically(path("a.bin"), "second, longer", &reason));
    EXPECT_EQ(read_all(path("a.bin")), "second, longer");
    // An empty array is written as a zero-length file, not a removed one.
    ASSERT_TRUE(write_file_atomically(path("a.bin"), QByteArray()));
    EXPECT_EQ(read_all(path("a.bin")), "");
    // QDir::Hidden also lists hidden working files, so this shows none are left beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.bin"});
}

TEST_F(AtomicFile, AFailureAtAnyStepKeepsTheOldFileAndSaysSo) {
    // Each fault strikes one step of the write (open, write, flush or commit), and every one must
    // end the same way.
    for (WriteFault fault : {WriteFault::Open, WriteFault::Write, WriteFault::Flush, WriteFault::Commit}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Rewritten on each pass so every fault starts from the same old file.
        ASSERT_TRUE(write_file_atomically(path("old.bin"), "old contents"));
        inject_write_fault(fault);
        QString reason;
        // 6000 bytes is far longer than the old contents, so any partly replaced file would read
        // differently.
        EXPECT_FALSE(write_file_atomically(path("old.bin"), QByteArray(6000, 'n'), &reason));
        EXPECT_TRUE(reason.endsWith(QStringLiteral("，原来的文件没有改动"))) << reason.toStdString();
        // With no file at the target, the reason must not claim that an original file was kept.
        EXPECT_FALSE(write_file_atomically(path("new.bin"), "x", &reason));
        EXPECT_FALSE(reason.contains(QStringLiteral("原来的文件"))) << "there was none";
        // Cleared here so that the next pass's first write succeeds.
        inject_write_fault(WriteFault::None);
        EXPECT_EQ(read_all(path("old.bin")), "old contents");
        EXPECT_FALSE(QFile::exists(path("new.bin")));
        // After all four failures the folder holds only the old file: no partial or working file
        // remains.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.bin"});
    }
}

TEST_F(AtomicFile, PlacesThatCannotHoldTheFileAreNamed) {
    QString reason;
    // A missing parent folder has a reason of its own and no unchanged-file suffix, since nothing
    // was there.
    EXPECT_FALSE(write_file_atomically(path("没有的文件夹/a.bin"), "x", &reason));
    EXPECT_EQ(reason, QStringLiteral("文件夹不存在"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("占用")));
    // A folder at the target name is reported as such, and it must still be a folder afterwards.
    EXPECT_FALSE(write_file_atomically(path("占用"), "x", &reason));
    EXPECT_EQ(reason, QStringLiteral("同名的文件夹已经存在，原来的文件没有改动"));
    EXPECT_TRUE(QFileInfo(path("占用")).isDir());
}

TEST_F(AtomicFile, CanvasPicturesAreWrittenWhole) {
    ImageCanvas canvas(30, 20);
    ASSERT_TRUE(canvas.save(path("a.png")));
    EXPECT_EQ(QImage(path("a.png")).size(), QSize(30, 20));
    const QByteArray before = read_all(path("a.png"));
    ImageCanvas other(50, 50);
    inject_write_fault(WriteFault::Flush);
    // save goes through the same injected fault, so a failed flush returns false and leaves the
    // first PNG byte for byte.
    EXPECT_FALSE(other.save(path("a.png")));
    inject_write_fault(WriteFault::None);
    EXPECT_EQ(read_all(path("a.png")), before);
}

// A pipe with the settings file's name is neither waited on when read nor kept when written.
TEST_F(AtomicFile, APipeNamedAsTheSettingsFileDoesNotBlock) {
    const QString ini = path("设置信息.ifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
    EXPECT_EQ(ini_read(ini, QStringLiteral("qorvantek"), QStringLiteral("SDTL")), std::nullopt);
    ASSERT_TRUE(ini_write(ini, QStringLiteral("qorvantek"), QStringLiteral("SDTL"), QStringLiteral("1")));
    // A FIFO is not a regular file, so isFile shows the write replaced the pipe, and the next read
    // finds the value in it.
    EXPECT_TRUE(QFileInfo(ini).isFile());
    EXPECT_EQ(ini_read(ini, QStringLiteral("qorvantek"), QStringLiteral("SDTL")), QStringLiteral("1"));
}

// A small write to a full disk only fills a buffer; the failure shows at the flush.
TEST_F(AtomicFile, AFullDiskKeepsTheOldFile) {
    FullDisk disk;
    // Needs a small mounted filesystem; where FullDisk cannot mount one, the test is skipped with
    // its reason instead of failing.
    if (!disk.mounted()) GTEST_SKIP() << FullDisk::skip_reason();
    const QByteArray old(6000, 'o');
    ASSERT_TRUE(disk.put(QStringLiteral("drawing.aie"), old));
    // Filled after the old file is put, so only the new write lacks room.
    disk.fill();
    QString reason;
    EXPECT_FALSE(write_file_atomically(disk.path(QStringLiteral("drawing.aie")), QByteArray(6100, 'n'), &reason));
    EXPECT_EQ(reason, QStringLiteral("磁盘空间不足，原来的文件没有改动"));
    EXPECT_EQ(read_all(disk.path(QStringLiteral("drawing.aie"))), old);
    // The disk holds only the old file, with no working copy left.
    EXPECT_EQ(disk.names(), QStringList{"drawing.aie"});
}

// The settings file on a full disk keeps every setting, and the frame hears why.
TEST_F(AtomicFile, SettingsOnAFullDiskKeepTheirFile) {
    FullDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << FullDisk::skip_reason();
    const QString ini = disk.path(QStringLiteral("设置信息.ifo"));
    // Written before the disk fills, so the file exists with one key.
    ASSERT_TRUE(ini_write(ini, QStringLiteral("qorvantek"), QStringLiteral("SDTL"), QStringLiteral("1")));
    const QByteArray before = read_all(ini);
    disk.fill();
    QString reason;
    EXPECT_FALSE(ini_write(ini, QStringLiteral("qorvantek"), QStringLiteral("DXCX"), QString(3000, 'x'), &reason));
    EXPECT_EQ(reason, QStringLiteral("磁盘空间不足，原来的文件没有改动"));
    EXPECT_EQ(read_all(ini), before);
    // The earlier key still reads back, so the whole file survived, not just the key that failed.
    EXPECT_EQ(ini_read(ini, QStringLiteral("qorvantek"), QStringLiteral("SDTL")), QStringLiteral("1"));
}

TEST_F(AtomicFile, AFailedSettingWriteReachesTheFailureHandler) {
    qputenv("EL_SETTINGS_DIR", dir.path().toUtf8());
    SettingsStore::choose_location(dir.path());
    QStringList heard;
    // The handler captures heard by reference, so it is removed before the test returns.
    SettingsStore::set_failure_handler([&](const QString& reason) { heard << reason; });
    ASSERT_TRUE(SettingsStore::write(QStringLiteral("SDTL"), QStringLiteral("1")));
    inject_write_fault(WriteFault::Flush);
    EXPECT_FALSE(SettingsStore::write(QStringLiteral("SDTL"), QStringLiteral("0")));
    inject_write_fault(WriteFault::None);
    SettingsStore::set_failure_handler({});
    EXPECT_EQ(SettingsStore::read(QStringLiteral("SDTL"), QString()), QStringLiteral("1"));
    // One failed write reports exactly once; the successful write reported nothing.
    ASSERT_EQ(heard.size(), 1);
    EXPECT_TRUE(heard[0].endsWith(QStringLiteral("原来的文件没有改动"))) << heard[0].toStdString();
}

// The user store (QSettings) refuses to write where a full disk would leave it an empty file.
TEST_F(AtomicFile, UserStoreOnAFullDiskKeepsItsFile) {
    FullDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << FullDisk::skip_reason();
    const QByteArray own_dir = qgetenv("EL_SETTINGS_DIR");
    // The old value is kept for restoring; with the variable unset the store writes through
    // QSettings' user-scope file, which the assertion below shows lies on the full disk.
    qunsetenv("EL_SETTINGS_DIR");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, disk.path(QStringLiteral("config")));
    SettingsStore::choose_location(dir.path());
    QStringList heard;
    SettingsStore::set_failure_handler([&](const QString& reason) { heard << reason; });

    ASSERT_TRUE(SettingsStore::write(QStringLiteral("SDTL"), QStringLiteral("1")));
    const QString file = QSettings(QStringLiteral("Tomvalex"), QStringLiteral("qorvantek")).fileName();
    ASSERT_TRUE(file.startsWith(disk.path(QStringLiteral("config"))));
    const QByteArray before = read_all(file);
    disk.fill();
    EXPECT_FALSE(SettingsStore::write(QStringLiteral("DXCX"), QStringLiteral("5")));
    EXPECT_EQ(read_all(file), before);
    // The user store's message speaks of the original settings rather than the original file.
    EXPECT_EQ(heard, QStringList{QStringLiteral("磁盘空间不足，原来的设置没有改动")});

    // Restores the handler, the default user-scope path, the variable and the location so later
    // tests use the usual store.
    SettingsStore::set_failure_handler({});
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    qputenv("EL_SETTINGS_DIR", own_dir);
    SettingsStore::choose_location(dir.path());
}

}  // namespace
