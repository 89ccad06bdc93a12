#pragma once
// Pictures kept between runs: a few named pictures stored together in one file, valid for one
// key that says everything they were drawn from. Pictures that take long to draw but never
// change for a given program and its fonts are read back instead of drawn again.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

using NamedPictures = std::vector<std::pair<QString, QImage>>;

// EL_CACHE_DIR when set (tests point it at a folder of their own), else the user's cache folder
// for this program.
QString picture_cache_folder();

// What stands for the code that draws the pictures, for a key: the program file (where it is,
// its size and time) and the Qt version.
QByteArray program_build_key();

// The pictures stored at path for exactly this key; nothing when the file is missing, damaged,
// too large or was written for another key.
std::optional<NamedPictures> read_picture_cache(const QString& path, const QByteArray& key);
// Stores the pictures under key, replacing the file whole; false when it could not be written
// (a cache that cannot be written only means drawing again next time).
bool write_picture_cache(const QString& path, const QByteArray& key, const NamedPictures& pictures);
