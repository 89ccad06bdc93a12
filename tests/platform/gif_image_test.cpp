// GIF pictures written with giflib and read back.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "platform/gif_image.h"

namespace {

struct Difference {
    int largest = 0;
    double mean = 0.0;  // per channel
};

Difference difference(const QImage& a, const QImage& b) {
    Difference d;
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int e : {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) {
                d.largest = std::max(d.largest, e);
                sum += e;
            }
        }
    d.mean = sum / (3.0 * a.width() * a.height());
    return d;
}

}  // namespace

TEST(GifImage, PicturesComeBackFromTheFile) {
    // A drawing in a few flat colours, as the experiment area mostly is: kept exactly.
    QImage flat(61, 37, QImage::Format_RGB32);
    flat.fill(Qt::white);
    flat.setPixel(3, 4, qRgb(255, 0, 0));
    for (int x = 10; x < 50; ++x) flat.setPixel(x, 20, qRgb(0, 0, 255));
    // Smoothed wires and pictures over a shaded board: far more than 256 colours.
    QImage rich(200, 120, QImage::Format_RGB32);
    for (int y = 0; y < rich.height(); ++y)
        for (int x = 0; x < rich.width(); ++x) rich.setPixel(x, y, qRgb(232 - y / 4, 196 - y / 3, 138 + x / 8));
    {
        QPainter p(&rich);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor inks[] = {Qt::red, Qt::blue, Qt::black, QColor(0, 160, 0)};
        for (int k = 0; k < 12; ++k) {
            p.setPen(QPen(inks[k % 4], 1 + k % 4));
            p.drawLine(QPointF(3 + 7 * k, 5), QPointF(190 - 5 * k, 110 - 3 * k));
            p.drawEllipse(QPointF(100, 60), 10 + 4 * k, 8 + 3 * k);
        }
    }
    struct Case {
        const char* name;
        QImage picture;
        int largest;  // a rare smoothed edge may lose more than the picture as a whole
        double mean;
    };
    const Case cases[] = {{"flat", flat, 0, 0.0}, {"many colours", rich, 64, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = encode_gif(c.picture);
        ASSERT_TRUE(bytes.startsWith("GIF8"));
        const QImage back = decode_gif(bytes);
        ASSERT_EQ(back.size(), c.picture.size());
        const Difference d = difference(back, c.picture);
        EXPECT_LE(d.largest, c.largest);
        EXPECT_LE(d.mean, c.mean);
    }
    // A white area stays white even when the palette is reduced.
    QImage mostly_white = rich;
    QPainter(&mostly_white).fillRect(0, 0, 100, 120, Qt::white);
    EXPECT_EQ(decode_gif(encode_gif(mostly_white)).pixel(5, 5), qRgb(255, 255, 255));
}

TEST(GifImage, NothingToWriteAndDamagedFilesGiveNothing) {
    EXPECT_TRUE(encode_gif(QImage()).isEmpty());
    EXPECT_TRUE(decode_gif(QByteArray()).isNull());
    EXPECT_TRUE(decode_gif(QByteArray("GIF89a this is not a picture")).isNull());
    QImage one(5, 5, QImage::Format_RGB32);
    one.fill(Qt::green);
    EXPECT_TRUE(decode_gif(encode_gif(one).left(20)).isNull()) << "cut off";
}
