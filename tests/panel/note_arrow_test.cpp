// The note and arrow pages, the colour strips and the panel's small handlers.
#include <functional>
#include <limits>

#include <QAbstractButton>
#include <QDir>
#include <QListWidget>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "model/model_state.h"
#include "panel/arrow_settings.h"
#include "panel/note_settings.h"
#include "panel/panel_handlers.h"
#include "panel/panel_hooks.h"
#include "panel/panel_pictures.h"
#include "panel/panel_state.h"
#include "panel/panel_widgets.h"
#include "panel/settings_panel.h"
#include "panel_fixture.h"
#include "platform/control_text.h"
#include "platform/controls.h"
#include "platform/settings_store.h"

namespace {

using PagesTest = PanelTest;

// Each case sets the blade and shaft in the model, the store and the panel, then steps the blade.
// Blades stay within 10 to 30, and a shaft too thick for the new blade is cut. For example, 15
// stepped by −2 gives 13, and the shaft of 4 drops to 3.
TEST_F(PagesTest, BladeSpinnerLimitsAndStoresTheShaft) {
    struct Case {
        int blade, shaft, step;
        int new_blade, new_shaft;
    };
    const Case cases[] = {{15, 4, -1, 14, 4}, {15, 4, -2, 13, 3}, {10, 2, -1, 10, 2}, {30, 12, 1, 30, 12}, {29, 11, 1, 30, 11}};
    for (const Case& k : cases) {
        // A case shows in the trace as blade × 100 + shaft, so the first case is 1504.
        SCOPED_TRACE(k.blade * 100 + k.shaft);
        model().arrow_blade_length = k.blade;
        model().arrow_shaft_width = k.shaft;
        SettingsStore::write(QStringLiteral("SWJBC"), QString::number(k.shaft));
        set_pair_text(ctl::实物箭柄编辑框, std::to_string(k.shaft));
        step_arrow_blade_length(k.step, std::to_string(k.blade), std::to_string(k.shaft));
        EXPECT_EQ(model().arrow_blade_length, k.new_blade);
        EXPECT_EQ(model().arrow_shaft_width, k.new_shaft);
        // Passing 1 reads the large panel's copy, so the blade is checked there and the shaft on
        // the small copy.
        EXPECT_EQ(text_of(ctl::实物箭刃编辑框, 1), std::to_string(k.new_blade));
        EXPECT_EQ(text_of(ctl::实物箭柄编辑框), std::to_string(k.new_shaft));
        EXPECT_EQ(SettingsStore::read_int(QStringLiteral("SWJRC"), 0), k.new_blade);
        // The clamped width is stored too, so it is what the next start reads.
        EXPECT_EQ(SettingsStore::read_int(QStringLiteral("SWJBC"), 0), k.new_shaft);
    }
    // Stepping down from 13 with a shaft of 3 names 3 as the shaft limit in the hint box.
    step_arrow_blade_length(-1, "13", "3");
    EXPECT_EQ(widget_text(control(ctl::实物提示超级编辑框)), "当前箭刃长对应的箭柄粗上限值为3。");
}

TEST_F(PagesTest, ShaftAndTypeSpinnersWrapAndClamp) {
    model().arrow_blade_length = 15;
    // At blade 15 the shaft stays within 1 to 4, so stepping down from 1 and stepping up from 4
    // both leave it unchanged.
    step_arrow_shaft_width(-1, "1");
    EXPECT_EQ(model().arrow_shaft_width, 1);
    step_arrow_shaft_width(1, "4");
    EXPECT_EQ(model().arrow_shaft_width, 4);
    EXPECT_EQ(SettingsStore::read_int(QStringLiteral("SWJBC"), 0), 4);
    // Stepping up from type 1 wraps to 0, and stepping down from 0 wraps back to 1, which is then
    // stored.
    model().arrow_type = 1;
    step_arrow_type(1);
    EXPECT_EQ(model().arrow_type, 0);
    step_arrow_type(-1);
    EXPECT_EQ(model().arrow_type, 1);
    EXPECT_EQ(SettingsStore::read_int(QStringLiteral("SWJLX"), -1), 1);
}

TEST_F(PagesTest, StoredArrowSettingsAreKeptInRange) {
    struct Case {
        const char *type, *blade, *shaft;
        int t, b, s;
    };
    // Unreadable or out-of-range types become 0. Blades are held to 10 to 30, or 15 when blank.
    // Shafts are held to at least 1 and at most the limit of the held blade, which is 12 at blade
    // 30; a blank shaft becomes 3.
    const Case cases[] = {{"1", "15", "3", 1, 15, 3}, {"7", "99", "50", 0, 30, 12}, {"-1", "2", "-4", 0, 10, 1},
                          {"x", "", "", 0, 15, 3}};
    for (const Case& k : cases) {
        SettingsStore::write(QStringLiteral("SWJLX"), QString::fromUtf8(k.type));
        SettingsStore::write(QStringLiteral("SWJRC"), QString::fromUtf8(k.blade));
        SettingsStore::write(QStringLiteral("SWJBC"), QString::fromUtf8(k.shaft));
        read_arrow_settings();
        EXPECT_EQ(model().arrow_type, k.t) << k.type;
        EXPECT_EQ(model().arrow_blade_length, k.b) << k.blade;
        EXPECT_EQ(model().arrow_shaft_width, k.s) << k.shaft;
    }
}

// A stored "1" reads as 0, and an empty setting reads as 1.
TEST_F(PagesTest, PanelSizeSettingReadsAsWritten) {
    SettingsStore::write(QStringLiteral("XSDMB"), QStringLiteral("1"));
    EXPECT_EQ(stored_panel_large(), 0);
    SettingsStore::write(QStringLiteral("XSDMB"), QString());
    EXPECT_EQ(stored_panel_large(), 1);
}

TEST_F(PagesTest, NoteBoxMeasuring) {
    RecordingCanvas canvas;  // 7 px per byte, 12 px a line
    struct Case {
        const char* text;
        int width, height;
    };
    // The width is the pad of 21 plus the widest line at 7 px a byte. The height is 20 plus 12 for
    // each line break, so a last line without a break adds no height. For "abc\r\n电灯" the lines
    // measure 21 and 42 px (电灯 is six UTF-8 bytes), giving 63 wide and 32 tall.
    const Case cases[] = {
        {"", 21, 20},           {"ab\r\n", 35, 32},     {"ab\r\nc", 35, 32},  {"\r\n", 21, 32},
        {"\r\n\r\n", 21, 44},   {"abc\r\n电灯", 21 + 42, 32},
    };
    for (const Case& k : cases) {
        int w = 0, h = 0, pad = 0, line = 0;
        measure_annotation_box(k.text, canvas, Font{}, w, h, pad, line);
        EXPECT_EQ(pad, 21) << k.text;
        EXPECT_EQ(line, 12) << k.text;
        EXPECT_EQ(w, k.width) << k.text;
        EXPECT_EQ(h, k.height) << k.text;
    }
}

// A note read from a file can hold millions of lines in a large font: the box's sides stop at
// the largest a widget takes instead of overflowing.
TEST_F(PagesTest, NoteBoxOfVeryManyTallLinesKeepsItsSize) {
    // Only "aaa" measures a normal 21 px, the pad seen above; every other text is INT_MAX wide.
    // Each line is 2^20 px tall, so 3000 lines would need about 3.1 billion px, more than an int
    // holds.
    struct TallLines : RecordingCanvas {
        using RecordingCanvas::RecordingCanvas;
        int text_height(const std::string&) override { return 1 << 20; }
        int text_width(const std::string& text) override { return text == "aaa" ? 21 : std::numeric_limits<int>::max(); }
    } canvas;
    std::string text;
    for (int k = 0; k < 3000; ++k) text += "ab\r\n";
    int w = 0, h = 0, pad = 0, line = 0;
    measure_annotation_box(text, canvas, Font{}, w, h, pad, line);
    EXPECT_EQ(h, QWIDGETSIZE_MAX);
    EXPECT_EQ(w, QWIDGETSIZE_MAX);
}

TEST_F(PagesTest, FontChoicesChangeTheNoteBox) {
    auto* note = control<QPlainTextEdit>(ctl::实物注释编辑框);
    note->setPlainText(QStringLiteral("abc"));
    // The toggles take the label's current text: "否" turns bold on and sets both labels to "是",
    // and "是" turns bold off again.
    toggle_annotation_bold("否");
    EXPECT_EQ(text_of(ctl::粗体标签), "是");
    EXPECT_EQ(text_of(ctl::粗体标签, 1), "是");
    EXPECT_TRUE(note->font().bold());
    EXPECT_EQ(annotation_box_font().bold, 1);
    toggle_annotation_bold("是");
    EXPECT_FALSE(note->font().bold());
    toggle_annotation_underline("否");
    EXPECT_TRUE(note->font().underline());

    // The large panel's size list opens from its label. Applying a row sets the note font, writes
    // the size to the label, hides the list and makes the note box taller than 8 px.
    auto* sizes = control<QListWidget>(QStringLiteral("实物字体大小列表框大"));
    toggle_font_size_list(sizes, control(QStringLiteral("实物字体大小标签大")));
    EXPECT_FALSE(sizes->isHidden());
    sizes->setCurrentRow(4);  // 12
    apply_annotation_font_size(sizes);
    EXPECT_EQ(annotation_box_font().size, 12);
    EXPECT_EQ(text_of(ctl::实物字体大小标签), "12");
    EXPECT_TRUE(sizes->isHidden());
    EXPECT_GT(panel_state().note_box_height, 8);
}

// For the small and then the large panel, opening the face list from a label reading "黑体" must put
// that face first and selected. The default "宋体" must stay in the list, and the list must lie
// inside its panel.
TEST_F(PagesTest, FaceListShowsTheCurrentFaceFirstAndWholeNames) {
    for (int large : {0, 1}) {
        SCOPED_TRACE(large ? "large panel" : "small panel");
        auto* names = control<QListWidget>(QString::fromUtf8(large ? "实物字体名列表框大" : "实物字体名列表框小"));
        QWidget* label = control(QString::fromUtf8(large ? "实物字体名标签大" : "实物字体名标签小"));
        ASSERT_TRUE(names && label);
        set_widget_text(label, "黑体");
        toggle_font_name_list(names, label);
        ASSERT_FALSE(names->isHidden());
        ASSERT_GT(names->count(), 2);
        EXPECT_EQ(names->item(0)->text(), QStringLiteral("黑体")) << "the current face first";
        EXPECT_EQ(names->currentRow(), 0);
        EXPECT_FALSE(names->findItems(QStringLiteral("宋体"), Qt::MatchExactly).isEmpty()) << "the default face";
        QWidget* panel = names->parentWidget();
        EXPECT_TRUE(panel->rect().contains(names->geometry())) << "inside the panel";
        // Names that fit the panel are shown whole.
        const int room = names->width() - 2 * names->frameWidth() - names->verticalScrollBar()->sizeHint().width();
        for (int k = 0; k < names->count(); ++k) {
            const QListWidgetItem* item = names->item(k);
            const int needed = QFontMetrics(item->font()).horizontalAdvance(item->text());
            if (needed <= panel->width() - 40) EXPECT_LE(needed, room) << item->text().toStdString();
        }
        // Each panel with its open list is saved as note_font_list_0.png or note_font_list_1.png
        // in the working folder. A second toggle then hides the list.
        QDir().mkpath(QDir::currentPath());
        panel->grab().save(QDir::currentPath() + QStringLiteral("/note_font_list_%1.png").arg(large));
        toggle_font_name_list(names, label);
        EXPECT_TRUE(names->isHidden());
    }
}

TEST_F(PagesTest, FontChangeWhileTypingKeepsTheTypingPlace) {
    // Typing goes on where it stopped; only the first character's place is measured.
    window->show();
    auto* note = control<QPlainTextEdit>(ctl::实物注释编辑框);
    note->show();
    note->setPlainText(QStringLiteral("电流\n方向"));
    // The caret is put after the last character of the two lines.
    QTextCursor end = note->textCursor();
    end.movePosition(QTextCursor::End);
    note->setTextCursor(end);
    const int typed_to = end.position();
    auto* sizes = control<QListWidget>(QStringLiteral("实物字体大小列表框小"));
    // A bold toggle and a size change (row 6 of the small list) must each leave the caret where it
    // was. Each must also set the model's caret point to the place of the first character.
    const std::function<void()> changes[] = {[] { toggle_annotation_bold("否"); },
                                             [sizes] { sizes->setCurrentRow(6); apply_annotation_font_size(sizes); }};
    for (const auto& change : changes) {
        change();
        EXPECT_EQ(note->textCursor().position(), typed_to);
        QTextCursor first = note->textCursor();
        first.setPosition(0);
        EXPECT_EQ(model().caret_point.x, note->cursorRect(first).left());
        EXPECT_EQ(model().caret_point.y, note->cursorRect(first).top());
    }
    note->hide();
}

TEST_F(PagesTest, ColourPickSwitchesToThePaintBrushUnlessADrawingToolIsOn) {
    // The expected colour is the strip picture's pixel at the clicked point, converted by
    // bgr_from_colour.
    const QImage strip = colour_strip_picture(0);
    const int expected = bgr_from_colour(QColor(strip.pixel(100, 5)));
    model().current_tool = "选择";
    // With the select tool on, a colour pick switches to "染色". With "导线" on, the tool is kept.
    pick_colour_from_strip(100, 5);
    EXPECT_EQ(model().current_colour, expected);
    EXPECT_EQ(model().current_tool, "染色");
    model().current_tool = "导线";
    pick_colour_from_strip(3, 3);
    EXPECT_EQ(model().current_tool, "导线");
    // With the large panel set, (190, 30) is read from the large strip's picture.
    model().panel_large = 1;
    pick_colour_from_strip(190, 30);  // inside the large strip only
    EXPECT_EQ(model().current_colour, bgr_from_colour(QColor(colour_strip_picture(1).pixel(190, 30))));
    show_colour_strip_hint();
    EXPECT_EQ(widget_text(control(ctl::实物提示超级编辑框)), "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。");
}

TEST_F(PagesTest, PolarityFlipsOnlyForUnwiredSuppliesAndDiodes) {
    // On an unwired supply the toggle writes "─" into both copies, flips aux_state from 0 to 1 and
    // pushes one undo snapshot. A second toggle flips aux_state back.
    place_and_show(new_component("电源"));
    toggle_contact_polarity();
    EXPECT_EQ(text_of(ctl::触点位编辑框), "─");
    EXPECT_EQ(text_of(ctl::触点位编辑框, 1), "─");
    EXPECT_EQ(model().components[0].aux_state, 1);
    EXPECT_EQ(model().undo_stack.size(), 1u);
    toggle_contact_polarity();
    EXPECT_EQ(model().components[0].aux_state, 0);

    // A wire naming the supply's terminal "电源1∨" makes the supply wired. After the panel is filled
    // again, the toggle leaves aux_state alone.
    model().wires.push_back(Wire{1, {{0, 0}, {1, 1}}, 0, "电源1∨", ""});
    fill_settings_panel(Surface::ExperimentArea, 1);
    toggle_contact_polarity();
    EXPECT_EQ(model().components[0].aux_state, 0);

    // Only two snapshots exist after four toggles, so at most one of the last three toggles added
    // a snapshot.
    place_and_show(new_component("电阻"));
    toggle_contact_polarity();
    EXPECT_EQ(model().undo_stack.size(), 2u);
}

TEST_F(PagesTest, ShowHideBoxTogglesValues) {
    toggle_params_hidden();  // nothing current
    EXPECT_EQ(panel_state().values_box_picture, 0);
    // A switch turns the picture to the tick, 1, without setting params_hidden.
    place_and_show(new_component("开关"));
    toggle_params_hidden();
    EXPECT_EQ(panel_state().values_box_picture, 1);
    EXPECT_EQ(model().components[0].params_hidden, 0);
    // For a resistor the toggle shows the question mark, 2, and "未知" for its resistance; a second
    // toggle brings back "5". None of these toggles reaches the undo stack.
    place_and_show(new_component("电阻"));
    toggle_params_hidden();
    EXPECT_EQ(panel_state().values_box_picture, 2);
    EXPECT_EQ(text_of(ctl::电阻值编辑框), "未知");
    toggle_params_hidden();
    EXPECT_EQ(text_of(ctl::电阻值编辑框), "5");
    EXPECT_TRUE(model().undo_stack.empty());
}

TEST_F(PagesTest, ScrollLabelSwitchesTheComponentBoxOffset) {
    int refreshed = 0;
    // With 14 buttons in the box, one press moves the offset to 6 and the next press moves it back
    // to 0. Each press refreshes the buttons once.
    panel_hooks().component_box_button_count = [] { return 14; };
    panel_hooks().refresh_component_box_buttons = [&] { ++refreshed; };
    scroll_component_box();
    EXPECT_EQ(model().component_box_offset, 6);
    scroll_component_box();
    EXPECT_EQ(model().component_box_offset, 0);
    EXPECT_EQ(refreshed, 2);
}

TEST_F(PagesTest, PressesOnTheControlsReachTheHandlers) {
    place_and_show(new_component("电源"));
    QWidget* box = control(QStringLiteral("触点位编辑框大"));
    // A release alone on the large contact box flips the supply's polarity, and a double click on
    // the small tick box hides its values.
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(model().components[0].aux_state, 1);
    QWidget* tick = control(QStringLiteral("实物问对框小"));
    QTest::mouseDClick(tick, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(model().components[0].params_hidden, 1);
}

}  // namespace
