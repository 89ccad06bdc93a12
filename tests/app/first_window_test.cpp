// The first window a start shows is the same whether its pictures were drawn at that start or
// read back from the picture cache of an earlier one, and whatever start-up leaves for later
// (the large panel, the area's drawing before the window appears) changes nothing in it.
#include <QFile>
#include <QPixmap>

#include "app/toolbar_icons.h"
#include "frame_fixture.h"
#include "render/solve.h"

namespace {

using FirstWindowTest = FrameTest;

TEST_F(FirstWindowTest, SameWithPicturesDrawnOrReadBack) {
    QTemporaryDir cache;
    const QByteArray kept = qgetenv("EL_CACHE_DIR");
    qputenv("EL_CACHE_DIR", cache.path().toUtf8());
    restart();
    const QImage drawn = window->grab().toImage();
    ASSERT_TRUE(QFile::exists(cache.filePath(QStringLiteral("box_buttons.cache"))));
    restart();
    const QImage read = window->grab().toImage();
    qputenv("EL_CACHE_DIR", kept);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(read, drawn);
}

TEST_F(FirstWindowTest, IconsSameDrawnOrReadBack) {
    QTemporaryDir cache;
    const QByteArray kept = qgetenv("EL_CACHE_DIR");
    qputenv("EL_CACHE_DIR", cache.path().toUtf8());
    const NamedPictures drawn = frame_icon_pictures();
    ASSERT_TRUE(QFile::exists(cache.filePath(QStringLiteral("frame_icons.cache"))));
    const NamedPictures read = frame_icon_pictures();
    qputenv("EL_CACHE_DIR", kept);
    ASSERT_EQ(drawn.size(), 9u);
    EXPECT_TRUE(read == drawn);
    for (const auto& [name, picture] : drawn) EXPECT_FALSE(picture.allGray()) << name.toStdString();
}

TEST_F(FirstWindowTest, SameAfterWhatStartUpLeavesForLater) {
    const QImage first = window->grab().toImage();
    show_both_panel_sizes();
    render_experiment_area(AreaCompose::RedrawOnly);
    QApplication::processEvents();
    EXPECT_EQ(window->grab().toImage(), first);
}

}  // namespace
