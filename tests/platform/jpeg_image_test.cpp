/*
 * Sends pictures through encode_jpeg and decode_jpeg: size and flat colours come back within a
 * small per-channel tolerance, a greyscale picture decodes as colour, and empty, foreign, cut or
 * damaged bytes give a null QImage while later decoding still works.
 */
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/jpeg_image.h"

namespace {
// Four flat quarters: JPEG keeps flat areas close to their colour.
QImage quarters() {
    // Four 32×24 quarters in red, green, blue and white.
    QImage img(64, 48, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, 32, 24, QColor(200, 30, 30));
    p.fillRect(32, 0, 32, 24, QColor(30, 200, 30));
    p.fillRect(0, 24, 32, 24, QColor(30, 30, 200));
    p.fillRect(32, 24, 32, 24, Qt::white);
    return img;
}

int max_channel_difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
}  // namespace

TEST(Jpeg, RoundTripKeepsSizeAndColours) {
    const QImage src = quarters();
    const QByteArray bytes = encode_jpeg(src, 90);
    // Every JPEG stream starts with the FF D8 start-of-image marker.
    ASSERT_TRUE(bytes.startsWith("\xFF\xD8"));
    const QImage back = decode_jpeg(bytes);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), src.size());
    // Each point lies well inside one quarter, away from the borders where compression blends
    // neighbouring colours.
    for (QPoint p : {QPoint(8, 8), QPoint(56, 8), QPoint(8, 40), QPoint(56, 40)})
        EXPECT_LE(max_channel_difference(back.pixel(p), src.pixel(p)), 8) << p.x() << "," << p.y();
}

TEST(Jpeg, GreyscaleDecodesAsColour) {
    QImage grey(16, 16, QImage::Format_Grayscale8);
    grey.fill(128);
    const QImage back = decode_jpeg(encode_jpeg(grey, 95));
    ASSERT_FALSE(back.isNull());
    EXPECT_LE(max_channel_difference(back.pixel(5, 5), qRgb(128, 128, 128)), 3);
}

TEST(Jpeg, BadBytesGiveANullPictureAndTheProgramGoesOn) {
    const QByteArray good = encode_jpeg(quarters(), 80);
    QByteArray corrupt = good;
    // Every seventh byte from the middle onward becomes 0xFF; the last two bytes are left
    // untouched.
    for (qsizetype i = good.size() / 2; i < good.size() - 2; i += 7) corrupt[i] = char(0xFF);
    struct Case { const char* what; QByteArray bytes; } cases[] = {
        {"empty", QByteArray()},
        {"not a jpeg", QByteArray("GIF89a, not a jpeg at all")},
        {"only the start marker", QByteArray("\xFF\xD8", 2)},
        {"cut after the header", good.left(good.size() / 3)},
        {"cut before the end", good.left(good.size() - 10)},
        {"damaged data", corrupt},
    };
    for (const auto& c : cases) EXPECT_TRUE(decode_jpeg(c.bytes).isNull()) << c.what;
    // A failed decode must leave nothing behind that breaks the next one.
    EXPECT_FALSE(decode_jpeg(good).isNull());  // and decoding still works afterwards
    // Encoding a null picture gives no bytes.
    EXPECT_TRUE(encode_jpeg(QImage(), 80).isEmpty());
}
