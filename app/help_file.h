#pragma once
// The built-in help page and the About box.
#include <QByteArray>
#include <QString>

inline const char* const kHelpFileName = "Ampelora使用帮助.html";

QByteArray builtin_help_bytes();
// Makes sure the help page lies in program_folder (written when missing or when its MD5 differs
// from the built-in copy's); when that folder cannot be written, in fallback_folder. Returns
// the path of the page, or an empty text when neither folder could take it.
QString ensure_help_file(const QString& program_folder, const QString& fallback_folder);
// Writes the help page where it belongs and opens it with the desktop's viewer.
void open_help_file();
void show_about_box();
