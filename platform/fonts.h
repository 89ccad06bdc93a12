#pragma once
// Font families: the program names Windows faces ("宋体", "华文中宋"); map them to installed ones.
#include <QString>
#include <QStringList>

// The installed family to use for a face name the program asks for.
QString substitute_font_family(const QString& face_name);
// Installed font families, in the order the system lists them.
QStringList installed_font_families();
// The faces offered for a note: the current one first, then the program's own Chinese face
// names ("宋体" …, shown whatever is installed, as they are substituted) and the installed
// families, each once.
QStringList font_choices(const QString& current);
