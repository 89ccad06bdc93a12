// The selected symbol's frame shows on the board but stays out of the picture "存图片" saves.
#include <QAction>
#include <QImage>
#include <QTest>

#include "board_frame_fixture.h"
#include "handboard/board_grid.h"
#include "handboard/board_menus.h"
#include "handboard/board_redraw.h"
#include "handboard/board_window.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"

namespace {

// The alpha byte is masked off both sides, so only pixels whose RGB is exactly 0x4A90E2, the blue
// the test takes for the selection frame, are counted.
int frame_blue_pixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (qRgb(0x4A, 0x90, 0xE2) & 0xFFFFFF) ? 1 : 0;
    return n;
}

TEST_F(BoardFrameTest, SavedPictureOfTheBoardLeavesTheSelectionFrameOut) {
    control<QAction>(QStringLiteral("手绘板"))->trigger();
    auto* front = board_control<CanvasWidget>(ctl::board::前绘画板);
    ASSERT_NE(front, nullptr);
    board().current_tool = "电阻";
    // With the resistor tool, one click places a resistor, and the placed part becomes the
    // selected one (hand_selected 1).
    QTest::mouseClick(front, Qt::LeftButton, {}, QPoint(grid_px(5), grid_py(5)));
    ASSERT_EQ(model().hand_selected, 1);
    EXPECT_GT(frame_blue_pixels(front->grab().toImage()), 100) << "the board shows the frame";

    const QString path = temp.filePath(QStringLiteral("手绘.png"));
    scripted->files = {path};
    // A No is queued for any question the save command puts.
    scripted->answers = {MsgAnswer::No};
    run_hand_command(HandCommand::SavePicture);
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    // The saved picture must be the canvas at full size, with no frame pixels, and saving must not
    // clear the selection.
    EXPECT_EQ(saved.size(), front->size());
    EXPECT_EQ(frame_blue_pixels(saved), 0);
    EXPECT_EQ(model().hand_selected, 1) << "saving keeps the selection";
}

}  // namespace
