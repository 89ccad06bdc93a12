// The first window a start shows is drawn from that start alone: nothing is kept for the next
// start in the user's cache folder, two starts show the same window, and whatever start-up
// leaves for later (the large panel, the area's drawing before the window appears) changes
// nothing in it.
#include <QStandardPaths>

#include "frame_fixture.h"
#include "render/experiment_area.h"

namespace {

using FirstWindowTest = FrameTest;

TEST_F(FirstWindowTest, SameAtEachStartAndNothingKeptInTheCacheFolder) {
    QTemporaryDir cache_home;
    const bool was_set = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
    const QByteArray kept = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache_home.path().toUtf8());
    const QString cache_folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    restart();
    const QImage first = window->grab().toImage();
    restart();
    const QImage second = window->grab().toImage();
    if (was_set) qputenv("XDG_CACHE_HOME", kept);
    else qunsetenv("XDG_CACHE_HOME");
    ASSERT_TRUE(cache_folder.startsWith(cache_home.path()));
    EXPECT_FALSE(QDir(cache_folder).exists()) << cache_folder.toStdString();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(second, first);
}

TEST_F(FirstWindowTest, SameAfterWhatStartUpLeavesForLater) {
    const QImage first = window->grab().toImage();
    show_both_panel_sizes();
    render_experiment_area(AreaCompose::RedrawOnly);
    QApplication::processEvents();
    EXPECT_EQ(window->grab().toImage(), first);
}

}  // namespace
