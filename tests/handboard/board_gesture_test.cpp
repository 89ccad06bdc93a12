// Drawings made on the real board window with synthetic mouse events.
#include <QImage>

#include "board_fixture.h"
#include "handboard/board_menus.h"
#include "handboard/board_redraw.h"
#include "model/experiment_text.h"

namespace {

TEST_F(BoardTest, ScreenshotOfASmallCircuit) {
    place("电源", 4, 4);
    place("开关", 8, 4);
    place("电灯", 12, 4);
    place("流表双", 8, 9);
    choose_tool("导线");
    click(at(5, 4));
    click(at(7, 4));
    click(at(9, 4));
    click(at(11, 4));
    click(at(13, 4));
    click(at(15, 4));
    click(at(15, 9));
    click(at(9, 9));
    right_click();
    const QString dir = qEnvironmentVariable("EL_SCREENSHOT_DIR");
    if (!dir.isEmpty()) window()->grab().save(dir + QStringLiteral("/board.png"));
    EXPECT_EQ(model().hand_components.size(), 4u);
}

}  // namespace
