/*
 * Tests the settings layer: ini_read and ini_write on one section and key of a text file,
 * SettingsStore choosing where settings live and reading and writing there, and
 * block_device_is_removable looking a device up in a small copy of the kernel's device tree.
 * SettingsStore keeps the location it chose between calls, so each fixture test chooses its own
 * and TearDown chooses the program folder again afterwards. The location comes from
 * EL_SETTINGS_DIR first, then a program folder already holding 设置信息.ifo, and otherwise the user's
 * QSettings store.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "model/model_state.h"
#include "platform/block_device.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"

namespace {

QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Parent folders are made first so a file can be written into a folder that does not exist yet.
void write_bytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Sets an environment variable for one test and puts the old value back.
struct EnvGuard {
    QByteArray name, old;
    bool had;
    // had is kept apart from old because an unset variable and an empty one both read as empty; a
    // null value asks for the variable to be unset.
    EnvGuard(const char* n, const QByteArray& value) : name(n), old(qgetenv(n)), had(qEnvironmentVariableIsSet(n)) {
        if (value.isNull()) qunsetenv(n);
        else qputenv(n, value);
    }
    ~EnvGuard() {
        if (had) qputenv(name, old);
        else qunsetenv(name);
    }
};

// Each test chooses its own location; afterwards the store goes back to the usual one.
class SettingsStoreTest : public ::testing::Test {
protected:
    // The chosen location is shared state, so this keeps one test's folder from reaching the next.
    void TearDown() override { SettingsStore::choose_location(QCoreApplication::applicationDirPath()); }
};

}  // namespace

TEST(IniFile, ValuesRoundTripAndStayReadable) {
    QTemporaryDir dir;
    const QString path = dir.filePath("设置信息.ifo");
    // Empty text, a backslash before n that must not become a line break, a CR LF inside a value,
    // surrounding spaces, quotes and '=' each read back exactly.
    const QString values[] = {"三号", "", "C:\\路径\\n不是换行", "两行\r\n文字", "  前后空格 ", "\"带引号\"", "a=b"};
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(ini_write(path, "qorvantek", QStringLiteral("键%1").arg(i), values[i]));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(ini_read(path, "qorvantek", QStringLiteral("键%1").arg(i)).value_or("missing"), values[i]) << i;

    EXPECT_FALSE(ini_read(path, "qorvantek", "没有").has_value());
    EXPECT_FALSE(ini_read(path, "别的", "键0").has_value());
    EXPECT_FALSE(ini_read(dir.filePath("无此文件.ifo"), "qorvantek", "键0").has_value());
    // The file shows the Chinese text as it is.
    const QString text = QString::fromUtf8(file_bytes(path));
    // Written as UTF-8 with LF line ends, the Chinese not escaped.
    EXPECT_TRUE(text.startsWith("[qorvantek]\n键0=三号\n")) << text.toStdString();
}

TEST(IniFile, RewritingAKeyKeepsTheRestOfTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ifo");
    // A CRLF file with a comment and the section and key spelt in another case.
    write_bytes(path, "; note\r\n[other]\r\nDXCX=9\r\n\r\n[QORVANTEK]\r\ndxcx=3\r\nSDTL=1\r\n\r\n[last]\r\nx=1\r\n");
    ASSERT_TRUE(ini_write(path, "qorvantek", "DXCX", "5"));  // keys and sections ignore case
    ASSERT_TRUE(ini_write(path, "qorvantek", "新键", "新值"));
    // Lines come back with LF only; the key takes the writer's spelling, the new key goes at the
    // end of its section before the blank line, and the comment and other sections stay.
    EXPECT_EQ(QString::fromUtf8(file_bytes(path)),
              "; note\n[other]\nDXCX=9\n\n[QORVANTEK]\nDXCX=5\nSDTL=1\n新键=新值\n\n[last]\nx=1\n");
    EXPECT_EQ(ini_read(path, "other", "dxcx").value_or(""), "9");
}

TEST(IniFile, ReadsAFileWrittenInGb18030) {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.ifo");
    // No UTF-8 anywhere in the file; reading still has to yield the Chinese value.
    write_bytes(path, QStringEncoder("GB18030").encode(QStringLiteral("[qorvantek]\r\n字体=宋体\r\n")));
    EXPECT_EQ(ini_read(path, "qorvantek", "字体").value_or(""), "宋体");
}

TEST_F(SettingsStoreTest, EnvironmentFolderKeepsTheIniFile) {
    QTemporaryDir dir;
    EnvGuard env("EL_SETTINGS_DIR", dir.path().toUtf8());
    // The environment folder wins even though the program folder does not exist.
    const SettingsLocation where = SettingsStore::choose_location("/nonexistent/program");
    EXPECT_TRUE(where.in_file);
    EXPECT_EQ(where.folder, dir.path());

    SettingsStore::write("注释字体", "华文中宋");
    SettingsStore::write("XSDMB", "");
    SettingsStore::write("DXCX", "4");
    SettingsStore::write("坏数", "四");
    EXPECT_EQ(SettingsStore::read("注释字体", "宋体"), "华文中宋");
    // Stored empty returns "", not the default.
    EXPECT_EQ(SettingsStore::read("XSDMB", "默认"), "");  // stored empty is not missing
    EXPECT_EQ(SettingsStore::read("没有这个键", "默认值"), "默认值");
    EXPECT_EQ(SettingsStore::read_int("DXCX", 3), 4);
    // A stored value that is not a number falls back to the default, as a missing key does.
    EXPECT_EQ(SettingsStore::read_int("坏数", 3), 3);
    EXPECT_EQ(SettingsStore::read_int("没有这个键", 7), 7);
    EXPECT_TRUE(QString::fromUtf8(file_bytes(dir.filePath("设置信息.ifo"))).contains("注释字体=华文中宋"));
}

TEST_F(SettingsStoreTest, ProgramFolderHoldingThePortableFileKeepsUsingIt) {
    QTemporaryDir program;
    write_bytes(program.filePath("设置信息.ifo"), "[qorvantek]\nSWJLX=1\n");
    // A null value unsets the variable, so only the file in the program folder decides.
    EnvGuard env("EL_SETTINGS_DIR", QByteArray());
    const SettingsLocation where = SettingsStore::choose_location(program.path());
    EXPECT_TRUE(where.in_file);
    EXPECT_EQ(where.folder, program.path());
    EXPECT_EQ(SettingsStore::read("SWJLX", "0"), "1");
}

TEST_F(SettingsStoreTest, OtherwiseTheUserStoreIsUsed) {
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir program;
    EnvGuard env("EL_SETTINGS_DIR", QByteArray());
    // Without the variable and without the file, settings go to the user store, and no file
    // appears in the program folder.
    EXPECT_FALSE(SettingsStore::choose_location(program.path()).in_file);
    SettingsStore::write("测试键", "值一");
    EXPECT_EQ(SettingsStore::read("测试键", ""), "值一");
    EXPECT_FALSE(QFileInfo::exists(program.filePath("设置信息.ifo")));
    // Removes the key straight from the user store, so the test leaves nothing behind.
    QSettings("Tomvalex", "qorvantek").remove("测试键");
    QStandardPaths::setTestModeEnabled(false);
}

TEST(BlockDevice, PartitionTakesTheFlagOfItsDisk) {
    // A small copy of the kernel's device tree.
    QTemporaryDir sys;
    const QDir root(sys.path());
    // Each disk gets a folder with one partition folder named after it plus "1"; links in
    // dev/block named major:minor point to both, the partition's minor being the disk's plus one.
    struct Disk { const char* dev; const char* path; const char* removable; } disks[] = {
        {"8:16", "devices/usb/block/sdb", "1"},
        {"8:0", "devices/sata/block/sda", "0"},
        {"259:0", "devices/virtual/block/loop0", nullptr},  // no flag anywhere
    };
    root.mkpath("dev/block");
    for (const Disk& d : disks) {
        root.mkpath(d.path);
        root.mkpath(QString(d.path) + "/" + QFileInfo(d.path).fileName() + "1");
        if (d.removable) write_bytes(root.filePath(QString(d.path) + "/removable"), QByteArray(d.removable) + "\n");
        QFile::link(root.filePath(d.path), root.filePath(QString("dev/block/") + d.dev));
        const QStringList mm = QString(d.dev).split(':');
        QFile::link(root.filePath(QString(d.path) + "/" + QFileInfo(d.path).fileName() + "1"),
                    root.filePath(QStringLiteral("dev/block/%1:%2").arg(mm[0]).arg(mm[1].toInt() + 1)));
    }
    // 8:17 is sdb1, which has no flag of its own and takes sdb's "1"; 259:0 and 259:1 have no flag
    // at all; 7:7 has no link in dev/block; each of the last three reads as not removable.
    struct Case { unsigned major, minor; bool removable; } cases[] = {
        {8, 16, true}, {8, 17, true}, {8, 0, false}, {8, 1, false}, {259, 0, false}, {259, 1, false}, {7, 7, false}};
    for (const Case& c : cases)
        EXPECT_EQ(block_device_is_removable(sys.path(), c.major, c.minor), c.removable) << c.major << ":" << c.minor;
}

TEST(BlockDevice, AMissingFolderIsNotRemovable) {
    // A folder that does not exist cannot be traced to a device and counts as not removable.
    EXPECT_FALSE(SettingsStore::is_on_removable_drive("/nonexistent/folder"));
}
