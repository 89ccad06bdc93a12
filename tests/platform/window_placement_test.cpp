/*
 * Tests frame_position_inside, which shifts a frame of a given size to sit in the available area
 * of a screen whose top holds a panel.
 */
#include <gtest/gtest.h>

#include "platform/window_placement.h"

namespace {

struct PlacementCase {
    const char* what;
    QPoint wanted;
    QSize frame;
    QPoint expected;
};

// A 1024 × 768 screen whose top 24 pixels hold a panel.
const QRect kAvailable(0, 24, 1024, 744);

TEST(WindowPlacement, FrameKeepsItsTitleBarInsideTheAvailableArea) {
    // Overflow is pulled back: 900 + 456 > 1024 gives x = 1024 − 456 = 568, and 700 + 340 > 768
    // gives y = 768 − 340 = 428. A frame bigger than the area is pinned to the area's left or top
    // edge.
    const PlacementCase cases[] = {
        {"inside stays", {100, 100}, {456, 340}, {100, 100}},
        {"above the panel comes down", {100, 0}, {456, 340}, {100, 24}},
        {"negative comes in", {-50, -400}, {456, 340}, {0, 24}},
        {"past the right edge moves left", {900, 100}, {456, 340}, {568, 100}},
        {"past the bottom moves up", {100, 700}, {456, 340}, {100, 428}},
        {"wider than the screen keeps its left edge", {300, 100}, {2268, 340}, {0, 100}},
        {"taller than the screen keeps its title bar", {100, 300}, {456, 1600}, {100, 24}},
    };
    for (const PlacementCase& c : cases)
        EXPECT_EQ(frame_position_inside(c.wanted, c.frame, kAvailable), c.expected) << c.what;
}

TEST(WindowPlacement, NoScreenLeavesThePositionAsAsked) {
    // An empty available rectangle stands for no screen: the wanted point comes back unchanged,
    // negatives included.
    EXPECT_EQ(frame_position_inside({-5, -7}, {10, 10}, QRect()), QPoint(-5, -7));
}

}  // namespace
