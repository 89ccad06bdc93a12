// Every icon of the tool bar and menus is a drawing in colour that fills the square it is drawn
// in, so that it stays sharp when scaled down.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include "app/toolbar_icons.h"
#include "frame_fixture.h"

namespace {

QRect opaque_bounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(FrameIcons, EachIsAColouredDrawingFillingItsSquare) {
    ensure_application();
    const FrameIcon all[] = {FrameIcon::New,     FrameIcon::Open,      FrameIcon::Save,    FrameIcon::Undo,
                             FrameIcon::Picture, FrameIcon::HandBoard, FrameIcon::Diagram, FrameIcon::Help,
                             FrameIcon::Exit,    FrameIcon::Program};
    for (FrameIcon which : all) {
        SCOPED_TRACE(static_cast<int>(which));
        const QImage icon = frame_icon(which).pixmap(64, 64).toImage();
        ASSERT_EQ(icon.size(), QSize(64, 64));
        EXPECT_FALSE(icon.allGray());
        const QRect drawn = opaque_bounds(icon);
        EXPECT_GT(drawn.width(), 32);
        EXPECT_GT(drawn.height(), 32);
        // Painted at the size shown, and greyed like any other icon where its command is off.
        const QImage small = frame_icon(which).pixmap(28, 28).toImage();
        EXPECT_EQ(small.size(), QSize(28, 28));
        EXPECT_FALSE(small.allGray());
        const QImage disabled = frame_icon(which).pixmap(28, 28, QIcon::Disabled).toImage();
        EXPECT_EQ(disabled.size(), QSize(28, 28));
        EXPECT_TRUE(disabled.allGray());
    }
}

}  // namespace
