#pragma once
// A small INI file of the profile kind: "[section]" lines and "key=value" lines, keys matched
// without regard to ASCII case. Written as UTF-8 so Chinese keys and values stay readable
// (QSettings would percent-escape them); a file that is not UTF-8 is read as GB18030.
// Values keep line breaks, backslashes and outer blanks through a small escape.
#include <QString>
#include <optional>

// The value, or nothing when the file, the section or the key is missing.
std::optional<QString> ini_read(const QString& path, const QString& section, const QString& key);
// Sets the value, keeping every other line of the file; false when the file cannot be written,
// which leaves the old file whole (reason: see write_file_atomically).
bool ini_write(const QString& path, const QString& section, const QString& key, const QString& value,
               QString* reason = nullptr);
