// The component box keeps min(floor((canvas height - 160) / 24), 20) clones of "实物父按钮",
// each at left 5, top 220 + 24 (k - 1), 77 x 24, tagged k; surplus clones go from the bottom.
#include <QLabel>
#include <QToolButton>

#include "app/main_layout.h"
#include "frame_fixture.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"

namespace {

// The clones come back in the frame's order, top first, which is also tag order.
std::vector<QToolButton*> clones() {
    std::vector<QToolButton*> out;
    for (auto& b : frame().component_box_buttons) out.push_back(b.data());
    return out;
}

// Only the height changes; the width stays as it was, and the box is laid out again for the new
// height.
void lay_out_for_canvas_height(int h) {
    auto* canvas = control<CanvasWidget>(ctl::显示画板);
    canvas->resize(canvas->width(), h);
    layout_component_box();
}

bool scroll_label_shown() { return !control<QLabel>(ctl::实物上下标签)->isHidden(); }

}  // namespace

// Worked cases for floor((h − 160) / 24), capped at the total: 183 gives 23 / 24 = 0, 184 gives 1,
// 500 gives 340 / 24 = 14, 640 gives exactly 20, 2000 stays at 20, and with 15 entries 600 gives
// 18, cut to 15.
TEST(ComponentBoxCloneCount, FollowsTheCanvasHeight) {
    struct Case { int height, total, expected; };
    const Case cases[] = {
        {0, 20, 0}, {159, 20, 0}, {183, 20, 0}, {184, 20, 1}, {500, 20, 14},
        {520, 20, 15}, {640, 20, 20}, {2000, 20, 20}, {500, 15, 14}, {600, 15, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(component_box_clone_count(c.height, c.total), c.expected) << c.height << " of " << c.total;
}

TEST_F(FrameTest, ClonesArePlacedAndTaggedForSeveralCanvasHeights) {
    // The heights go up and down and include 160, where no clone fits, so every layout must also
    // remove clones left from the one before.
    for (int h : {500, 184, 700, 160, 520}) {
        lay_out_for_canvas_height(h);
        const int expected = component_box_clone_count(h, 20);
        const auto list = clones();
        ASSERT_EQ(static_cast<int>(list.size()), expected) << h;
        // Clones are found by object name over the whole window and counted by their tag, so a
        // stale clone that is still a child would push the count above the expected number.
        const auto found = window->findChildren<QToolButton*>(QStringLiteral("实物父按钮"));
        int tagged = 0;
        for (QToolButton* b : found) tagged += b->property("tag").isValid() ? 1 : 0;
        EXPECT_EQ(tagged, expected) << "no clone is left behind at " << h;
        for (int k = 1; k <= expected; ++k) {
            QToolButton* b = list[k - 1];
            EXPECT_EQ(b->geometry(), QRect(5, 220 + 24 * (k - 1), 77, 24)) << k;
            EXPECT_EQ(b->property("tag").toString(), QString::number(k));
            EXPECT_FALSE(b->isHidden());
            EXPECT_TRUE(b->isCheckable());
        }
        // The scroll label is shown only when some of the 20 entries have no clone.
        EXPECT_EQ(scroll_label_shown(), expected < 20) << h;
    }
}

TEST_F(FrameTest, ShrinkingRemovesClonesFromTheBottom) {
    lay_out_for_canvas_height(640);
    const auto before = clones();
    // (400 − 160) / 24 = 10. The kept clones must be the very same objects as the first ten before
    // the shrink.
    lay_out_for_canvas_height(400);  // 10 clones
    const auto after = clones();
    ASSERT_EQ(after.size(), 10u);
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], before[i]) << "clone " << i + 1 << " was kept";
}

TEST_F(FrameTest, ScrolledBoxKeepsShowingItsLastEntries) {
    lay_out_for_canvas_height(500);  // 14 clones
    // An offset of 6 shows entries 7 to 20 in the 14 clones. At 550 there are (550 − 160) / 24 =
    // 16 clones, and an offset of 20 − 16 = 4 keeps entry 20 last.
    model().component_box_offset = 20 - 14;  // the scroll label pressed once
    lay_out_for_canvas_height(550);  // 16 clones
    EXPECT_EQ(model().component_box_offset, 4);
    // At 700, (700 − 160) / 24 = 22, capped at 20, so everything fits and the offset goes back to
    // 0.
    lay_out_for_canvas_height(700);  // every entry fits
    EXPECT_EQ(model().component_box_offset, 0);
    EXPECT_FALSE(scroll_label_shown());
    // An offset of 0 is kept when the box shrinks again; only a box already scrolled is moved to
    // keep its last entries.
    lay_out_for_canvas_height(500);  // not scrolled: stays at the top
    EXPECT_EQ(model().component_box_offset, 0);
    EXPECT_TRUE(scroll_label_shown());
}

TEST_F(FrameTest, ClickingABoxButtonUnchecksTheOtherTools) {
    lay_out_for_canvas_height(500);
    auto list = clones();
    auto* select = control<QAbstractButton>(ctl::实物_选择);
    select->click();
    EXPECT_TRUE(select->isChecked());
    // Clicking the third clone must uncheck the select tool and every other clone, so the tools
    // act as one exclusive group.
    list[2]->click();
    EXPECT_TRUE(list[2]->isChecked());
    EXPECT_FALSE(select->isChecked());
    for (size_t i = 0; i < list.size(); ++i)
        if (i != 2) EXPECT_FALSE(list[i]->isChecked()) << i;
    // Code may clear the whole group (the paint tool does).
    list[2]->setChecked(false);
    EXPECT_FALSE(list[2]->isChecked());
}
