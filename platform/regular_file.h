#pragma once
// Reading a whole file that must be a regular file: a named pipe, a device or a folder given
// a drawing's name is refused at once instead of blocking the program in open() or read().
#include <QByteArray>
#include <QString>

enum class ReadOutcome { Read, Missing, NotRegular, TooLarge, Failed };

// Reads at most max_bytes; a longer file is TooLarge and bytes is left empty.
ReadOutcome read_regular_file(const QString& path, qint64 max_bytes, QByteArray& bytes);
