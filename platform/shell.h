#pragma once
// Opens a document or picture with the desktop's default program (never a command line).
#include <QString>

bool shell_open(const QString& path);
