#pragma once
// Decodes a JPEG held in memory with libjpeg. A null image when the bytes are not a JPEG.
#include <QByteArray>
#include <QImage>

QImage decode_jpeg(const QByteArray& bytes);
// Encodes a picture as a baseline JPEG of the given quality (1–100); empty for a null picture.
QByteArray encode_jpeg(const QImage& image, int quality);
