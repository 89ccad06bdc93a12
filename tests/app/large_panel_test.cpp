// The large copy of the settings panel is built when first shown, and in each copy the note and
// arrow pages when first opened. Whatever the panel was told before that, they then look and
// behave as if they had been there all along.
#include <QCursor>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabWidget>

#include "editor/editor_controls.h"
#include "editor/editor_install.h"
#include "editor/new_component.h"
#include "editor/tool_box.h"
#include "frame_fixture.h"
#include "panel/arrow_settings.h"
#include "panel/note_settings.h"
#include "panel/panel_handlers.h"
#include "panel/panel_widgets.h"
#include "panel/settings_panel.h"
#include "platform/controls.h"

namespace {

using LargePanelTest = FrameTest;

void show_part(const char* kind, bool wired) {
    ModelState& m = model();
    Component c;
    init_component_record(kind, m.components, Surface::ExperimentArea, 1, 100, 100, c);
    m.components.push_back(c);
    if (wired) m.wires.push_back(Wire{0, {{0, 0}, {5, 5}}, 0, c.id_name + "∧", ""});
    fill_settings_panel(Surface::ExperimentArea, static_cast<int>(m.components.size()));
}

struct Look {
    // The large panel as left, then each of its pages.
    std::vector<QImage> pictures;
    // Each control with a pointer of its own: its name and shape, and the picture of a drawn one.
    QStringList pointers;
    std::vector<QImage> pointer_pictures;
};

Look large_panel_look() {
    auto* tabs = control<QTabWidget>(ctl::实物选择夹大);
    Look look;
    look.pictures.push_back(tabs->grab().toImage());
    const int left_open = tabs->currentIndex();
    for (int page : {0, 1, 2}) {
        set_panel_tabs(page);
        look.pictures.push_back(tabs->grab().toImage());
    }
    set_panel_tabs(left_open);
    for (QWidget* w : tabs->findChildren<QWidget*>())
        if (w->testAttribute(Qt::WA_SetCursor)) {
            look.pointers << w->objectName() + QString::number(w->cursor().shape());
            look.pointer_pictures.push_back(w->cursor().pixmap().toImage());
        }
    return look;
}

TEST_F(LargePanelTest, BuiltWhenFirstShownItShowsWhatItWouldHaveShownFromTheStart) {
    EXPECT_EQ(control<QTabWidget>(ctl::实物选择夹大)->count(), 0) << "not built at start";
    struct Case {
        const char* what;
        std::function<void()> tell_the_panel;
    };
    const Case cases[] = {
        {"a resistor: its category locked, its resistance in red", [] { show_part("电阻", false); }},
        {"a wired lamp with its values hidden",
         [] {
             show_part("电灯", true);
             toggle_params_hidden();
         }},
        {"the note page: bold, a new size",
         [] {
             set_panel_tabs(1);
             toggle_annotation_bold("否");
             auto* sizes = control<QListWidget>(ctl::实物字体大小列表框.of(false));
             sizes->setCurrentRow(5);
             apply_annotation_font_size(sizes);
         }},
        {"the note page, italic before it was first opened",
         [] {
             toggle_annotation_italic("否");
             set_panel_tabs(1);
         }},
        {"the arrow page: a longer blade", [] {
             set_panel_tabs(2);
             step_arrow_blade_length(7, small_text(ctl::实物箭刃编辑框), small_text(ctl::实物箭柄编辑框));
         }},
        {"the arrow page, a shorter blade before it was first opened", [] {
             step_arrow_blade_length(-3, "15", "3");
             set_panel_tabs(2);
         }},
        {"the pointer over the note page's strip while notes are placed", [] {
             handle_component_button_clicked(19);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // As every start did before: both copies built at start, the large one not yet shown.
        clear_settings_store();
        restart();
        build_large_settings_panel();
        connect_large_panel_to_editor();
        for (int page : {1, 2, 0}) set_panel_tabs(page);
        k.tell_the_panel();
        toggle_panel_size();
        const Look built_at_start = large_panel_look();
        clear_settings_store();
        restart();
        k.tell_the_panel();
        ASSERT_EQ(control<QTabWidget>(ctl::实物选择夹大)->count(), 0);
        toggle_panel_size();
        const Look built_late = large_panel_look();
        EXPECT_TRUE(built_late.pictures == built_at_start.pictures);
        EXPECT_EQ(built_late.pointers, built_at_start.pointers);
        EXPECT_TRUE(built_late.pointer_pictures == built_at_start.pointer_pictures);
    }
}

TEST_F(LargePanelTest, BuiltLateItsControlsWork) {
    show_part("电灯", true);
    toggle_panel_size();
    // The size switch on the large copy's heading, and the editor's hover on its description.
    QWidget* heading = control(QStringLiteral("元件设置标签大"));
    ASSERT_NE(heading, nullptr);
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), heading->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(heading, &click);
    EXPECT_EQ(model().panel_large, 0);
    EXPECT_TRUE(control(ctl::说明标签.of(true))->property("el_hover_cancel").toBool());
    // Writes now reach both copies.
    set_pair_text(ctl::名称编辑框, "灯甲");
    EXPECT_EQ(widget_text(control(ctl::名称编辑框.of(true))), "灯甲");
}

}  // namespace
