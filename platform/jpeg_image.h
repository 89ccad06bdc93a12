#pragma once
// Decodes a JPEG held in memory with libjpeg. A null image when the bytes are not a JPEG.
#include <QByteArray>
#include <QImage>

QImage decode_jpeg(const QByteArray& bytes);
