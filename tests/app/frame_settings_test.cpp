// Settings chosen in the menus are stored at once and read back by the next start.
#include <QAction>
#include <QColor>
#include <QImage>
#include <QTabWidget>

#include "app/frame_settings.h"
#include "frame_fixture.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"

namespace {

// Finds a menu action by its object name; a missing one is reported as a non-fatal failure naming
// it, and the null pointer is still returned.
QAction* action(const char* name) {
    auto* a = control<QAction>(QString::fromUtf8(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
}

bool checked(const char* name) { return action(name)->isChecked(); }

// Falls back to "<missing>" so an absent key can be told apart from a stored empty string, which
// is what the large panel stores.
QString stored(const char* key) { return SettingsStore::read(QString::fromUtf8(key), QStringLiteral("<missing>")); }

}  // namespace

// On an empty store, lamp_no_blackening 0 shows 灯坏效果 checked and panel_large 0 shows the
// small-panel item checked.
TEST_F(FrameTest, DefaultsWhenNothingIsStored) {
    const ModelState& m = model();
    EXPECT_EQ(m.wire_pen_width, 3);
    EXPECT_EQ(m.manual_zeroing, 0);
    EXPECT_EQ(m.lamp_no_blackening, 0);
    EXPECT_EQ(m.show_rheostat_letters, 0);
    EXPECT_EQ(m.panel_large, 0);
    EXPECT_EQ(m.arrow_type, 0);
    EXPECT_EQ(m.arrow_blade_length, 15);
    EXPECT_EQ(m.arrow_shaft_width, 3);
    EXPECT_TRUE(checked("导线粗细3"));
    EXPECT_TRUE(checked("灯坏效果"));
    EXPECT_TRUE(checked("设置面板小"));
    EXPECT_FALSE(checked("设置面板大"));
    EXPECT_EQ(stored(kKeyWireWidth), QStringLiteral("<missing>")) << "start-up writes nothing";
}

TEST_F(FrameTest, MenuSettingsAreStoredAndReadBackAfterARestart) {
    // 灯坏效果 starts checked, so triggering it unchecks the item and sets lamp_no_blackening to 1.
    action("导线粗细5")->trigger();
    action("手动调零")->trigger();
    action("灯坏效果")->trigger();
    action("显示变阻器的各端点标识")->trigger();
    action("设置面板大")->trigger();

    EXPECT_EQ(model().wire_pen_width, 5);
    EXPECT_TRUE(checked("导线粗细5"));
    EXPECT_FALSE(checked("导线粗细3"));
    EXPECT_EQ(model().manual_zeroing, 1);
    EXPECT_EQ(model().lamp_no_blackening, 1);
    EXPECT_FALSE(checked("灯坏效果"));
    EXPECT_EQ(model().show_rheostat_letters, 1);
    EXPECT_EQ(model().panel_large, 1);
    EXPECT_EQ(stored(kKeyWireWidth), QStringLiteral("5"));
    // The panel size is stored inverted: the empty string for the large panel, and "1" for the
    // small one, as the switch back further down shows.
    EXPECT_EQ(stored(kKeyPanelSize), QString());
    // Only one of the two tab widgets, large or small, is visible at a time.
    EXPECT_FALSE(control<QTabWidget>(ctl::实物选择夹大)->isHidden());
    EXPECT_TRUE(control<QTabWidget>(ctl::实物选择夹小)->isHidden());

    // After restart the values can come only from the settings store, since open_window resets the
    // model, frame and panel state.
    restart();
    EXPECT_EQ(model().wire_pen_width, 5);
    EXPECT_EQ(model().manual_zeroing, 1);
    EXPECT_EQ(model().lamp_no_blackening, 1);
    EXPECT_EQ(model().show_rheostat_letters, 1);
    EXPECT_EQ(model().panel_large, 1);
    EXPECT_TRUE(checked("导线粗细5"));
    EXPECT_TRUE(checked("手动调零"));
    EXPECT_FALSE(checked("灯坏效果"));
    EXPECT_TRUE(checked("显示变阻器的各端点标识"));
    EXPECT_TRUE(checked("设置面板大"));
    EXPECT_FALSE(control<QTabWidget>(ctl::实物选择夹大)->isHidden());

    // Switching back stores "1" for the small panel.
    action("设置面板小")->trigger();
    EXPECT_EQ(model().panel_large, 0);
    EXPECT_EQ(stored(kKeyPanelSize), QStringLiteral("1"));
    action("手动调零")->trigger();
    EXPECT_EQ(stored(kKeyManualZeroing), QStringLiteral("0"));
}

// The canvas gives up width for the large panel and must end at or before the panel's left edge;
// switching back restores the exact width.
TEST_F(FrameTest, TogglePanelSizeSwapsThePanelsAndTheCanvasMakesRoom) {
    QWidget* canvas = control(ctl::显示画板);
    const int small_width = canvas->width();
    toggle_panel_size();
    EXPECT_EQ(model().panel_large, 1);
    EXPECT_LT(canvas->width(), small_width);
    EXPECT_LE(canvas->geometry().right(), control(ctl::实物选择夹大)->geometry().left());
    toggle_panel_size();
    EXPECT_EQ(canvas->width(), small_width);

    // Started with the large panel, the switch to the small one widens the canvas: both pictures
    // follow it, and the strip it won back is drawn, not left stale.
    toggle_panel_size();
    // The toggle before this restart stored the large size, so the new start opens with the large
    // panel.
    restart();
    ASSERT_EQ(model().panel_large, 1);
    toggle_panel_size();
    // Both the shown canvas and the back canvas must have resized their images to the widget's new
    // size.
    for (const char* name : {"显示画板", "后台画板"}) {
        auto* c = control<CanvasWidget>(QString::fromUtf8(name));
        EXPECT_EQ(c->canvas().image().size(), c->size()) << name;
    }
    const QImage shown = control<CanvasWidget>(ctl::显示画板)->canvas().image();
    // The pixel two in from the right edge lies in the strip won back from the panel; white there
    // means the strip was drawn.
    EXPECT_EQ(shown.pixelColor(shown.width() - 2, shown.height() / 2), QColor(Qt::white));
}

// Each case writes one key and lets read_frame_settings clamp or replace it: wire width 9 → 6, 1 →
// 3, a non-number → 3; arrow type 5 → 1; blade 40 → 30, 2 → 10; shaft 0 → 1, and 20 → 4 against
// the default blade of 15.
TEST_F(FrameTest, StoredValuesAreReadAndBroughtIntoRange) {
    struct Case {
        const char* key;
        const char* value;
        // A pointer to member lets the single loop below check a different int field of ModelState
        // in each case.
        int ModelState::*field;
        int expected;
    };
    const Case cases[] = {
        {kKeyWireWidth, "9", &ModelState::wire_pen_width, 6},
        {kKeyWireWidth, "1", &ModelState::wire_pen_width, 3},
        {kKeyWireWidth, "粗", &ModelState::wire_pen_width, 3},
        {kKeyWireWidth, "4", &ModelState::wire_pen_width, 4},
        {kKeyPanelSize, "1", &ModelState::panel_large, 0},
        {kKeyPanelSize, "", &ModelState::panel_large, 1},
        {kKeyManualZeroing, "1", &ModelState::manual_zeroing, 1},
        {kKeyManualZeroing, "", &ModelState::manual_zeroing, 0},
        {kKeyArrowType, "1", &ModelState::arrow_type, 1},
        {kKeyArrowType, "5", &ModelState::arrow_type, 1},
        {kKeyArrowBlade, "40", &ModelState::arrow_blade_length, 30},
        {kKeyArrowBlade, "2", &ModelState::arrow_blade_length, 10},
        {kKeyArrowShaft, "0", &ModelState::arrow_shaft_width, 1},
        {kKeyArrowShaft, "20", &ModelState::arrow_shaft_width, 4},  // blade 15 allows 4
    };
    for (const Case& c : cases) {
        // Clearing the store for each case keeps a key written by an earlier case from reaching
        // this one's read.
        clear_settings_store();
        SettingsStore::write(QString::fromUtf8(c.key), QString::fromUtf8(c.value));
        read_frame_settings();
        EXPECT_EQ(model().*(c.field), c.expected) << c.key << "=" << c.value;
    }
}
