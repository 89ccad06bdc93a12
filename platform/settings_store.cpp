#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "platform/block_device.h"
#include "platform/ini_file.h"

namespace {

const QString kFileName = QStringLiteral("设置信息.ifo");
const QString kSection = QStringLiteral("qorvantek");
// Free room the user store wants beyond a second copy of its file before it writes.
constexpr qint64 kSettingsRoom = 64 * 1024;

struct Location {
    bool chosen = false;
    QString ini_path;  // empty: the user store
};

Location& location() {
    static Location l;
    return l;
}

QString env_settings_dir() { return qEnvironmentVariable("EL_SETTINGS_DIR"); }

const Location& current() {
    Location& l = location();
    if (!l.chosen) {
        const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
        SettingsStore::choose_location(folder);
    }
    return l;
}

std::function<void(const QString&)>& failure_handler() {
    static std::function<void(const QString&)> handler;
    return handler;
}

QSettings user_store() { return QSettings(QStringLiteral("Tomvalex"), kSection); }

// QSettings writes its file through a QSaveFile without checking the flush, so on a full disk
// it would replace the file by an empty one and report success. The store therefore refuses
// to write where the disk cannot hold a second copy of the file, and checks the file after.
bool write_user_store(const QString& key, const QString& value, QString& reason) {
    QSettings s = user_store();
    const QFileInfo file(s.fileName());
    const QStorageInfo disk(file.absolutePath());
    const qint64 needed = file.size() + (key.size() + value.size()) * 4 + kSettingsRoom;
    if (disk.isValid() && disk.bytesAvailable() < needed) {
        reason = QStringLiteral("磁盘空间不足，原来的设置没有改动");
        return false;
    }
    s.setValue(key, value);
    s.sync();
    if (s.status() == QSettings::NoError && QFileInfo(s.fileName()).size() > 0) return true;
    reason = QStringLiteral("设置文件不能写入");
    return false;
}

}  // namespace

SettingsLocation SettingsStore::choose_location(const QString& program_folder) {
    QString folder;
    const QString env = env_settings_dir();
    if (!env.isEmpty()) folder = env;
    else if (QFileInfo::exists(QDir(program_folder).filePath(kFileName)) || is_on_removable_drive(program_folder))
        folder = program_folder;

    Location& l = location();
    l.chosen = true;
    l.ini_path = folder.isEmpty() ? QString() : QDir(folder).filePath(kFileName);
    return {!folder.isEmpty(), folder.isEmpty() ? program_folder : folder};
}

QString SettingsStore::read(const QString& key, const QString& default_value) {
    const Location& l = current();
    if (!l.ini_path.isEmpty()) return ini_read(l.ini_path, kSection, key).value_or(default_value);
    QSettings s = user_store();
    return s.contains(key) ? s.value(key).toString() : default_value;
}

bool SettingsStore::write(const QString& key, const QString& value) {
    const Location& l = current();
    QString reason;
    if (!l.ini_path.isEmpty()) {
        if (ini_write(l.ini_path, kSection, key, value, &reason)) return true;
    } else if (write_user_store(key, value, reason)) {
        return true;
    }
    if (failure_handler()) failure_handler()(reason);
    return false;
}

void SettingsStore::set_failure_handler(std::function<void(const QString&)> handler) {
    failure_handler() = std::move(handler);
}

int SettingsStore::read_int(const QString& key, int default_value) {
    bool ok = false;
    const int v = read(key, QString()).trimmed().toInt(&ok);
    return ok ? v : default_value;
}

bool SettingsStore::is_on_removable_drive(const QString& folder) {
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0) return false;
    return block_device_is_removable(QStringLiteral("/sys"), major(st.st_dev), minor(st.st_dev));
}
