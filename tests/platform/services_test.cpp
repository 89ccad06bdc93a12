// Pictures, cursors, sound and shell: the small services around the canvas.
#include <QPixmap>
#include <gtest/gtest.h>

#include "platform/cursors.h"
#include "platform/pictures.h"
#include "platform/shell.h"
#include "platform/sound.h"

TEST(Pictures, RegisteredByNameAndNullWhenUnknown) {
    QImage img(7, 5, QImage::Format_RGB32);
    img.fill(Qt::red);
    register_picture("电源图", img);
    EXPECT_EQ(builtin_picture("电源图").size(), QSize(7, 5));
    EXPECT_TRUE(builtin_picture("没有的图").isNull());
    img.fill(Qt::blue);
    register_picture("电源图", img);  // a later registration replaces the picture
    EXPECT_EQ(builtin_picture("电源图").pixel(0, 0), QColor(Qt::blue).rgb());
}

TEST(Pictures, MakerRunsOnceWhenFirstLookedUpAndMayRegisterOthers) {
    int made = 0;
    register_picture_maker("刻度", [&made] {
        ++made;
        // A maker that brings its neighbours along, as the component-box buttons do.
        for (int i = 0; i < 50; ++i) register_picture("邻居" + QString::number(i), QImage(1, 1, QImage::Format_RGB32));
        return QImage(3, 2, QImage::Format_RGB32);
    });
    EXPECT_EQ(made, 0);
    const QImage& first = builtin_picture("刻度");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first.size(), QSize(3, 2));
    EXPECT_EQ(builtin_picture("邻居49").size(), QSize(1, 1));
    // Later registrations leave a reference already handed out where it was.
    for (int i = 0; i < 200; ++i) register_picture("更多" + QString::number(i), QImage(2, 2, QImage::Format_RGB32));
    EXPECT_EQ(&builtin_picture("刻度"), &first);
    EXPECT_EQ(first.size(), QSize(3, 2));
    EXPECT_EQ(made, 1);
    // A maker registered again is run again.
    register_picture_maker("刻度", [&made] {
        ++made;
        return QImage(4, 4, QImage::Format_RGB32);
    });
    EXPECT_EQ(builtin_picture("刻度").size(), QSize(4, 4));
    EXPECT_EQ(made, 2);
}

TEST(Cursors, PictureCursorKeepsHotSpotAndClearsTheTransparentColour) {
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 255));
    img.setPixel(3, 4, qRgb(0, 0, 0));
    const QCursor c = picture_cursor(img, 3, 4, 0xFF00FF);
    EXPECT_EQ(c.hotSpot(), QPoint(3, 4));
    const QImage shown = c.pixmap().toImage();
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(3, 4)), 255);
    EXPECT_EQ(standard_cursor(StandardCursor::Cross).shape(), Qt::CrossCursor);
}

TEST(Sound, SilentStandInStillReportsPlaying) {
    // The tests run offscreen, so no sound is made, but the bell logic sees the state.
    const QByteArray bell("RIFF\x24\0\0\0WAVEfmt ", 16);
    const QByteArray other("RIFF\x24\0\0\0WAVEfmt!", 16);
    EXPECT_FALSE(sound::is_playing());
    sound::play_loop(QByteArray());
    EXPECT_FALSE(sound::is_playing());
    sound::play_loop(bell);
    EXPECT_TRUE(sound::is_playing());
    sound::play_loop(bell);
    sound::play_loop(other);
    EXPECT_TRUE(sound::is_playing());
    sound::stop();
    EXPECT_FALSE(sound::is_playing());
    sound::stop();
    EXPECT_FALSE(sound::is_playing());
}

TEST(Shell, MissingFileIsNotOpened) {
    EXPECT_FALSE(shell_open(""));
    EXPECT_FALSE(shell_open("/nonexistent/帮助.html"));
}
