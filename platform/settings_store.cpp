#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "model/model_state.h"
#include "platform/block_device.h"
#include "platform/ini_file.h"

namespace {

const QString kFileName = QStringLiteral("设置信息.ifo");
const QString kSection = QStringLiteral("qorvantek");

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

QSettings user_store() { return QSettings(QStringLiteral("Tomvalex"), kSection); }

}  // namespace

void SettingsStore::choose_location(const QString& program_folder) {
    QString folder;
    const QString env = env_settings_dir();
    if (!env.isEmpty()) folder = env;
    else if (QFileInfo::exists(QDir(program_folder).filePath(kFileName)) || is_on_removable_drive(program_folder))
        folder = program_folder;

    Location& l = location();
    l.chosen = true;
    l.ini_path = folder.isEmpty() ? QString() : QDir(folder).filePath(kFileName);
    model().settings_in_file = folder.isEmpty() ? 0 : 1;
    model().settings_folder = (folder.isEmpty() ? program_folder : folder).toStdString();
}

QString SettingsStore::read(const QString& key, const QString& default_value) {
    const Location& l = current();
    if (!l.ini_path.isEmpty()) return ini_read(l.ini_path, kSection, key).value_or(default_value);
    QSettings s = user_store();
    return s.contains(key) ? s.value(key).toString() : default_value;
}

void SettingsStore::write(const QString& key, const QString& value) {
    const Location& l = current();
    if (!l.ini_path.isEmpty()) {
        ini_write(l.ini_path, kSection, key, value);
        return;
    }
    QSettings s = user_store();
    s.setValue(key, value);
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
