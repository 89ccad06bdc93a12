// The picture cache gives back exactly what was stored for the same key, and nothing for a
// file that is missing, damaged or written for another key.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "platform/picture_cache.h"

namespace {

QImage pattern(int w, int h, QImage::Format format, int seed) {
    QImage img(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgba((x * 37 + seed) & 255, (y * 11) & 255, (x ^ y) & 255, 255));
    return img;
}

bool same_pixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

class PictureCache : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("sub/pictures.cache"));
    const QByteArray key = "key one";
    NamedPictures pictures = {
        {QStringLiteral("按钮"), pattern(71, 23, QImage::Format_RGB32, 1)},
        {QStringLiteral("alpha"), pattern(5, 9, QImage::Format_ARGB32, 2)},
        {QStringLiteral("premultiplied"), pattern(3, 1, QImage::Format_ARGB32_Premultiplied, 3)},
        // Kept in a 32-bit format of the same pixels; the rows of an odd width are padded in a QImage.
        {QStringLiteral("rgb888"), pattern(7, 4, QImage::Format_RGB888, 4)},
    };
    QByteArray file_bytes() {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void replace_file(const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
};

TEST_F(PictureCache, GivesBackEveryPictureByNameInOrderForTheSameKey) {
    ASSERT_TRUE(write_picture_cache(path, key, pictures));
    const std::optional<NamedPictures> read = read_picture_cache(path, key);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ((*read)[i].first, pictures[i].first);
        EXPECT_TRUE(same_pixels((*read)[i].second, pictures[i].second)) << i;
    }
    EXPECT_EQ((*read)[0].second.format(), QImage::Format_RGB32);
    EXPECT_EQ((*read)[2].second.format(), QImage::Format_ARGB32_Premultiplied);
}

TEST_F(PictureCache, NothingForAnotherKeyOrAMissingFile) {
    EXPECT_FALSE(read_picture_cache(path, key));
    ASSERT_TRUE(write_picture_cache(path, key, pictures));
    EXPECT_FALSE(read_picture_cache(path, "key two"));
    EXPECT_FALSE(read_picture_cache(path, QByteArray()));
    EXPECT_FALSE(read_picture_cache(dir.path(), key));  // a folder
}

TEST_F(PictureCache, NothingFromADamagedFile) {
    ASSERT_TRUE(write_picture_cache(path, key, pictures));
    const QByteArray whole = file_bytes();
    // Cut anywhere, or one more byte at the end.
    for (qsizetype n = 0; n < whole.size(); n += 3) {
        replace_file(whole.left(n));
        EXPECT_FALSE(read_picture_cache(path, key)) << "cut at " << n;
    }
    replace_file(whole + 'x');
    EXPECT_FALSE(read_picture_cache(path, key));
    // A wrong first byte, and a picture whose size promises more pixels than it holds.
    for (qsizetype at : {qsizetype(0), qsizetype(4), qsizetype(whole.size() - 1)}) {
        QByteArray bad = whole;
        bad[at] = char(bad[at] ^ 0x5a);
        replace_file(bad);
        const std::optional<NamedPictures> read = read_picture_cache(path, key);
        // Only the last byte is a pixel: changing it gives a different picture, never a crash.
        if (at == whole.size() - 1) EXPECT_TRUE(read && !same_pixels(read->back().second, pictures.back().second));
        else EXPECT_FALSE(read) << at;
    }
    NamedPictures wide = {{QStringLiteral("w"), pattern(4, 2, QImage::Format_RGB32, 5)}};
    ASSERT_TRUE(write_picture_cache(path, key, wide));
    QByteArray bad = file_bytes();
    const QByteArray width_then_height = QByteArray::fromHex("0000000400000002");
    const qsizetype at = bad.indexOf(width_then_height);
    ASSERT_GT(at, 0);
    bad.replace(at, width_then_height.size(), QByteArray::fromHex("0000000400000003"));
    replace_file(bad);
    EXPECT_FALSE(read_picture_cache(path, key));
}

TEST_F(PictureCache, WritesNothingItCouldNotReadBack) {
    NamedPictures with_null = pictures;
    with_null.emplace_back(QStringLiteral("none"), QImage());
    EXPECT_FALSE(write_picture_cache(path, key, with_null));
    EXPECT_FALSE(QFile::exists(path));
    // A folder that cannot be made (a file stands in its place).
    QFile blocker(dir.filePath(QStringLiteral("sub")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(write_picture_cache(path, key, pictures));
}

TEST_F(PictureCache, FolderFollowsTheEnvironment) {
    const QByteArray before = qgetenv("EL_CACHE_DIR");
    qputenv("EL_CACHE_DIR", dir.path().toUtf8());
    EXPECT_EQ(picture_cache_folder(), dir.path());
    qputenv("EL_CACHE_DIR", before);
}

}  // namespace
