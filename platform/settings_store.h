#pragma once
// One text value per key. The user store is QSettings (organisation "Tomvalex", application
// "qorvantek"); a program folder on a removable drive, or one that already holds the portable
// file, keeps the INI file "设置信息.ifo" there (section "qorvantek"). EL_SETTINGS_DIR points
// tests at a folder of their own (the INI file is then kept there). Reading or writing before
// choose_location() chooses for the running program's folder.
#include <QString>
#include <functional>

// Where the settings live: the portable INI file's folder, or the program folder when the user store is used.
struct SettingsLocation {
    bool in_file = false;
    QString folder;
};

class SettingsStore {
public:
    // Decides where settings live for a program in that folder and hands the choice back.
    static SettingsLocation choose_location(const QString& program_folder);
    static QString read(const QString& key, const QString& default_value);
    // False when the value could not be stored; the store keeps what it held, and the failure
    // handler (if any) hears the reason.
    static bool write(const QString& key, const QString& value);
    // Called with a short Chinese reason whenever a write fails (the frame shows a message).
    static void set_failure_handler(std::function<void(const QString& reason)> handler);
    // The default also when the stored text is not a whole number.
    static int read_int(const QString& key, int default_value);
    // True when the folder lies on a removable block device.
    static bool is_on_removable_drive(const QString& folder);
};
