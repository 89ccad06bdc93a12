/*
 * Stores a list of named pictures in one QDataStream file and reads it back. A file is accepted
 * only when its magic, version and caller-supplied key all match; program_build_key gives a key
 * that changes with the executable or Qt's version. Pixels are stored as unpadded 32-bit rows in
 * one of three formats. Any mismatch, bad field, out-of-range size or trailing byte rejects the
 * whole file.
 */
#include "platform/picture_cache.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstring>

#include "platform/atomic_file.h"
#include "platform/regular_file.h"

namespace {

constexpr quint32 kMagic = 0x454c5043;  // "ELPC"
constexpr quint32 kVersion = 1;
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
constexpr int kMaxSide = 4096;
constexpr quint32 kMaxPictures = 1000;

// These formats are stored as they are, four bytes per pixel; any other picture is converted to
// ARGB32 before writing.
bool stored_format(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// Pixels go as rows without padding, so the bytes do not depend on how QImage aligns them.
QByteArray pixel_rows(const QImage& image) {
    const qsizetype row = qsizetype(image.width()) * 4;
    QByteArray bytes(row * image.height(), Qt::Uninitialized);
    for (int y = 0; y < image.height(); ++y) std::memcpy(bytes.data() + row * y, image.constScanLine(y), size_t(row));
    return bytes;
}

std::optional<QImage> image_from_rows(qint32 width, qint32 height, qint32 format, const QByteArray& bytes) {
    const auto f = static_cast<QImage::Format>(format);
    // Sides beyond 4096 and unknown formats are refused before any image is allocated.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || !stored_format(f)) return std::nullopt;
    const qsizetype row = qsizetype(width) * 4;
    // The row data must fill the picture exactly: for example, 10 × 3 needs 120 bytes.
    if (bytes.size() != row * height) return std::nullopt;
    QImage image(width, height, f);
    if (image.isNull()) return std::nullopt;
    for (int y = 0; y < height; ++y) std::memcpy(image.scanLine(y), bytes.constData() + row * y, size_t(row));
    return image;
}

}  // namespace

QString picture_cache_folder() {
    // A non-empty environment value overrides Qt's cache location.
    const QString own = qEnvironmentVariable("EL_CACHE_DIR");
    return own.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) : own;
}

QByteArray program_build_key() {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // Combines the executable's path, size and modification time with Qt's runtime version, so
    // rebuilding or moving the program gives a new key and older caches stop matching.
    return program.absoluteFilePath().toUtf8() + '|' + QByteArray::number(program.size()) + '|' +
           QByteArray::number(program.lastModified().toMSecsSinceEpoch()) + '\n' + qVersion() + '\n';
}

std::optional<NamedPictures> read_picture_cache(const QString& path, const QByteArray& key) {
    QByteArray bytes;
    if (read_regular_file(path, kMaxFileBytes, bytes) != ReadOutcome::Read) return std::nullopt;
    QDataStream in(bytes);
    // A fixed stream version keeps the encoding independent of the running Qt's default; it must
    // match write_picture_cache.
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, version = 0, count = 0;
    QByteArray stored_key;
    in >> magic >> version >> stored_key >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion || stored_key != key ||
        count > kMaxPictures)
        return std::nullopt;
    NamedPictures pictures;
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        qint32 width = 0, height = 0, format = 0;
        QByteArray rows;
        in >> name >> width >> height >> format >> rows;
        // A short or corrupt file sets the stream status, which is checked after each record.
        if (in.status() != QDataStream::Ok) return std::nullopt;
        std::optional<QImage> image = image_from_rows(width, height, format, rows);
        if (!image) return std::nullopt;
        pictures.emplace_back(name, std::move(*image));
    }
    // Bytes left after the last picture reject the file.
    if (!in.atEnd()) return std::nullopt;
    return pictures;
}

bool write_picture_cache(const QString& path, const QByteArray& key, const NamedPictures& pictures) {
    for (const auto& named : pictures)
        if (named.second.isNull()) return false;  // it could not be read back
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    // This header order must mirror the order read_picture_cache reads it in.
    out << kMagic << kVersion << key << quint32(pictures.size());
    for (const auto& [name, picture] : pictures) {
        const QImage image = stored_format(picture.format()) ? picture : picture.convertToFormat(QImage::Format_ARGB32);
        out << name << qint32(image.width()) << qint32(image.height()) << qint32(image.format()) << pixel_rows(image);
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    return write_file_atomically(path, bytes);
}
