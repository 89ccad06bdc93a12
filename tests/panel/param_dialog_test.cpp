// Opening the parameter dialog: which row opens which mode, and how each mode is laid out.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "dialog_driver.h"
#include "panel/panel_hooks.h"
#include "panel/panel_state.h"
#include "panel/param_modes.h"
#include "panel/row_openers.h"
#include "panel/settings_panel.h"
#include "panel_fixture.h"

namespace {

// One expected dialog layout: the title, client height, OK and Cancel row y, which controls are
// visible, the prompt, the list items with their initial selection, and the caption of the
// common-choice radio.
struct Layout {
    ParamModeId id;
    const char* mode;  // the dialog's title
    const char* kind;
    int height;  // client height
    int button_y;
    bool list, entry, radios;
    const char* prompt;
    std::vector<std::string> items;
    int selected;
    const char* common_caption;
};

// Each mode is opened directly through open_param_dialog on a placed part of the given kind.
// Layouts with radios are 126 high with buttons at 92; the others are 98 high with buttons at 64.
TEST_F(PanelTest, EachModeLaysTheDialogOut) {
    using M = ParamModeId;
    const std::vector<Layout> layouts = {
        {M::SupplyVoltage, "修改电源电压", "电源", 98, 64, false, true, false, "请输入参数值：", {}, -1, ""},
        {M::DryCells, "修改干电池数", "电源", 98, 64, true, false, false, "请选择干电池节数：", {"1节", "2节", "3节", "4节"}, 0, ""},
        {M::StorageCells, "修改蓄电池数", "电源", 98, 64, true, false, false, "请选择蓄电池节数：", {"1节", "2节", "3节"}, 0, ""},
        {M::DiodeColour, "修改二极管颜色", "二极管", 98, 64, true, false, false, "请任选一种颜色：", {"红色", "黄色", "蓝色"}, 0, ""},
        {M::WireMetal, "修改金属丝类别", "电阻测试", 98, 64, true, false, false, "请选择一种金属丝：",
         {"镍铬合金丝", "铜镍合金丝", "铁丝", "铝丝", "铜丝"}, 0, ""},
        {M::LampRatedVoltage, "修改电灯额定电压", "电灯", 126, 92, true, true, true, "请选择或输入参数值：", {"2.5V  8Ω", "3.8V  12Ω"}, -1, "常用规格"},
        {M::RatedVoltage, "修改额定电压", "压表单", 126, 92, true, true, true, "请选择或输入参数值：", {"10V ", "15V", "30V ", "60V ", "300V"}, -1, "常用规格"},
        {M::RatedVoltage, "修改额定电压", "电铃", 126, 92, true, true, true, "请选择或输入参数值：", {"1.5V", "3.0V ", "4.5V", "6.0V ", "10V "}, -1, "常用规格"},
        {M::WireLength, "修改金属丝长度", "电阻测试", 98, 64, false, true, false, "请输入0～82.4之间数值：", {}, -1, ""},
        {M::RatedCurrent, "修改额定电流", "流计单", 126, 92, true, true, true, "请选择或输入参数值：", {"0.003A", "1A", "3A", "6A", "10A"}, -1, "常用规格"},
        {M::RatedPower, "修改额定功率", "电动机", 126, 92, true, true, true, "请选择或输入参数值：", {"1W", "2W", "3W", "5W", "10W"}, -1, "常用规格"},
        {M::WireDiameter, "修改金属丝直径", "电阻测试", 98, 64, false, true, false, "请输入0.001～3之间数值：", {}, -1, ""},
        {M::GalvanometerResistance, "修改电流计内阻", "流计单", 126, 92, false, true, true, "请选择或输入参数值：", {}, -1, "约等于零"},
        {M::AmmeterResistance, "修改电流表内阻", "流表双", 126, 92, false, true, true, "请选择或输入参数值：", {}, -1, "约等于零"},
        {M::VoltmeterResistance, "修改电压表内阻", "压表双", 126, 92, false, true, true, "请选择或输入参数值：", {}, -1, "无穷大"},
        {M::SupplyResistance, "修改电源内阻", "电源", 126, 92, true, true, true, "请选择或输入参数值：", {"0Ω", "1Ω", "2Ω", "5Ω", "10Ω"}, -1, "常用规格"},
        {M::ColdResistance, "修改常温阻值", "温变电灯", 126, 92, true, true, true, "请选择或输入参数值：", {"2.5V  8Ω", "3.8V  12Ω"}, -1, "常用规格"},
        {M::LampResistance, "修改电灯阻值", "电灯", 126, 92, true, true, true, "请选择或输入参数值：", {"2.5V  8Ω", "3.8V  12Ω"}, -1, "常用规格"},
        {M::Resistance, "修改电阻值", "变阻器", 126, 92, true, true, true, "请选择或输入参数值：", {"10Ω", "20Ω", "50Ω", "100Ω", "200Ω"}, -1, "常用规格"},
        {M::Resistance, "修改电阻值", "电热烧瓶", 126, 92, true, true, true, "请选择或输入参数值：", {"1Ω", "2Ω", "5Ω", "10Ω", "20Ω"}, -1, "常用规格"},
        {M::State, "修改元件状态", "电阻", 98, 64, true, false, false, "请选择一种状态：", {"正常", "断路", "短路"}, 0, ""},
        {M::Category, "修改元件类别", "电源", 98, 64, true, false, false, "请选择一种元件类别：", {"干电池", "蓄电池", "高能电池"}, 0, ""},
        {M::Category, "修改元件类别", "流表单", 98, 64, true, false, false, "请选择一种元件类别：", {"双量程电流表", "通用电流表"}, 0, ""},
        {M::Category, "修改元件类别", "压表双", 98, 64, true, false, false, "请选择一种元件类别：", {"双量程电压表", "通用电压表"}, 0, ""},
        {M::Category, "修改元件类别", "温变电灯", 98, 64, true, false, false, "请选择一种元件类别：", {"常规电灯", "变阻电灯"}, 0, ""},
        {M::Category, "修改元件类别", "电阻", 98, 64, true, false, false, "请选择一种元件类别：", {}, -1, ""},
        {M::Name, "修改元件名称", "电阻", 98, 64, false, true, false, "请输入元件新名称：", {}, -1, ""},
        {M::BoardName, "修改手绘元件名称", "电阻", 98, 64, false, true, false, "请输入元件新名称：", {}, -1, ""},
    };
    // The table covers all 22 mode ids. Some ids appear with more than one kind because their
    // lists differ by kind, for example the rated voltage of 压表单 and of 电铃.
    EXPECT_EQ(param_modes().size(), 22u);
    for (const Layout& l : layouts) {
        SCOPED_TRACE(std::string(l.mode) + " " + l.kind);
        reset_model_state();
        Component c = new_component(l.kind);
        // The kind is assigned again so that the part has exactly the kind the row names.
        c.kind = l.kind;
        place_and_show(c);
        // The mode is set directly, so this test checks the layout without going through any row
        // opener.
        panel_state().param_dialog_mode = l.id;
        run_dialog(open_param_dialog, [&](ParamDialog& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), l.mode);
            EXPECT_EQ(d.height(), l.height);
            EXPECT_EQ(d.ok_button->y(), l.button_y);
            EXPECT_EQ(d.cancel_button->y(), l.button_y);
            EXPECT_EQ(d.common_list->isVisibleTo(&d), l.list);
            EXPECT_EQ(d.entry->isVisibleTo(&d), l.entry);
            EXPECT_EQ(d.common_radio->isVisibleTo(&d), l.radios);
            EXPECT_EQ(d.input_radio->isVisibleTo(&d), l.radios);
            EXPECT_EQ(d.prompt->text().toStdString(), l.prompt);
            std::vector<std::string> items;
            for (int i = 0; i < d.common_list->count(); ++i) items.push_back(d.common_list->itemText(i).toStdString());
            // Items and selection are compared only when the list is visible. List-only layouts
            // start on item 0, and radio layouts start with no selection.
            if (l.list) EXPECT_EQ(items, l.items);
            if (l.list) EXPECT_EQ(d.common_list->currentIndex(), l.selected);
            // The entry is empty when any mode opens.
            EXPECT_TRUE(d.entry->text().isEmpty());
            if (l.radios) {
                EXPECT_EQ(d.common_radio->text().toStdString(), l.common_caption);
                // In radio layouts the input radio starts checked and the common one unchecked.
                EXPECT_TRUE(d.input_radio->isChecked());
                EXPECT_FALSE(d.common_radio->isChecked());
            }
        });
    }
}

struct Opening {
    const char* kind;
    int state;
    int hidden;
    bool wired;
    void (*opener)();
    const char* mode;  // "" opens nothing
};

// Each case tries one row opener on a fresh part with a given state, hidden flag and wiring, and
// cancels any dialog that opens.
TEST_F(PanelTest, RowsOpenTheirModesAndLockedRowsOpenNothing) {
    const Opening openings[] = {
        {"电源", 0, 0, false, open_voltage_row_dialog, "修改电源电压"},
        {"电源", 0, 1, false, open_voltage_row_dialog, ""},
        {"电源", 2, 0, false, open_voltage_row_dialog, "修改干电池数"},
        {"电源", 2, 0, true, open_voltage_row_dialog, ""},
        {"电源", 6, 0, false, open_voltage_row_dialog, "修改蓄电池数"},
        {"电源", 0, 0, false, open_resistance_row_dialog, "修改电源内阻"},
        {"电源", 0, 1, false, open_resistance_row_dialog, ""},
        {"电源", 0, 0, false, open_category_dialog, "修改元件类别"},
        {"电源", 0, 0, true, open_category_dialog, ""},
        {"二极管", 0, 0, false, open_voltage_row_dialog, "修改二极管颜色"},
        {"电阻测试", 106, 1, false, open_voltage_row_dialog, "修改金属丝类别"},
        {"电阻测试", 106, 1, false, open_rated_voltage_row_dialog, "修改金属丝长度"},
        {"电阻测试", 106, 1, false, open_rated_current_row_dialog, "修改金属丝直径"},
        {"电阻测试", 106, 0, false, open_resistance_row_dialog, ""},
        {"电灯", 0, 0, false, open_resistance_row_dialog, "修改电灯阻值"},
        {"电灯", 0, 0, false, open_rated_voltage_row_dialog, "修改电灯额定电压"},
        {"电灯", 0, 0, false, open_state_row_dialog, "修改元件状态"},
        {"电灯", 0, 1, false, open_state_row_dialog, ""},
        {"温变电灯", 0, 0, false, open_resistance_row_dialog, "修改常温阻值"},
        {"电铃", 0, 0, false, open_rated_voltage_row_dialog, "修改额定电压"},
        {"电铃", 0, 0, false, open_rated_current_row_dialog, ""},
        {"电阻", 0, 0, false, open_resistance_row_dialog, "修改电阻值"},
        {"电阻", 0, 0, false, open_state_row_dialog, "修改元件状态"},
        {"变阻器", 50, 0, false, open_resistance_row_dialog, "修改电阻值"},
        {"变阻器", 50, 0, false, open_state_row_dialog, ""},
        {"电动机", 0, 0, false, open_rated_current_row_dialog, "修改额定功率"},
        {"电动机", 0, 0, false, open_rated_voltage_row_dialog, "修改额定电压"},
        {"电动机", 0, 0, false, open_resistance_row_dialog, ""},
        {"流计单", 0, 0, false, open_resistance_row_dialog, "修改电流计内阻"},
        {"流计单", 0, 0, false, open_rated_current_row_dialog, "修改额定电流"},
        {"流表双", 0, 0, false, open_resistance_row_dialog, "修改电流表内阻"},
        {"流表双", 0, 0, false, open_rated_current_row_dialog, ""},
        {"压表双", 0, 0, false, open_resistance_row_dialog, "修改电压表内阻"},
        {"电热烧瓶", 0, 0, false, open_resistance_row_dialog, "修改电阻值"},
        {"开关", 0, 0, false, open_resistance_row_dialog, ""},
        {"多用表", 1, 0, false, open_resistance_row_dialog, ""},
        {"接线柱", 0, 0, false, open_resistance_row_dialog, ""},
        {"二极管", 0, 0, false, open_resistance_row_dialog, ""},
        {"开关", 0, 0, false, open_rename_dialog, "修改元件名称"},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(std::string(o.kind) + " state " + std::to_string(o.state) + " expecting " + o.mode);
        reset_model_state();
        // No row opens BoardName, so finding it unchanged afterwards shows that a locked row did
        // not even set the mode.
        panel_state().param_dialog_mode = ParamModeId::BoardName;  // no row opens this one
        Component c = new_component(o.kind);
        c.state = o.state;
        c.params_hidden = o.hidden;
        // A wire whose from-terminal is the part's identifier plus ∧ makes the part wired. This
        // locks the dry-cell row (state 2) and the supply's category row, while the unwired
        // state-2 supply opens 修改干电池数.
        if (o.wired) model().wires.push_back(Wire{1, {{0, 0}, {9, 9}}, 0, c.id_name + "∧", ""});
        place_and_show(c);
        // Cancelling closes the dialog without applying anything, so an opened dialog must report
        // Rejected.
        const DialogRun run = run_dialog(o.opener, [](ParamDialog& d) { d.cancel_button->click(); });
        // *o.mode != 0 is a non-empty test: an empty mode string means the row must stay closed.
        EXPECT_EQ(run.opened, *o.mode != 0);
        if (*o.mode) {
            EXPECT_EQ(run.title, o.mode);
            EXPECT_EQ(run.result, QDialog::Rejected);
        } else {
            EXPECT_EQ(panel_state().param_dialog_mode, ParamModeId::BoardName);
        }
    }
}

// Openers store the part's current values in panel_state before the dialog runs, and a later
// change is judged against those values.
TEST_F(PanelTest, OpenersRecordTheOldValues) {
    Component lamp = new_component("温变电灯");
    lamp.power_temperature_or_angle = 14;
    lamp.rated_voltage_or_range = 3.5;
    place_and_show(lamp);
    // For a temperature lamp the resistance row records power_temperature_or_angle (14) as the old
    // value, and its rated voltage (3.5) separately.
    run_dialog(open_resistance_row_dialog, [](ParamDialog& d) { d.cancel_button->click(); });
    EXPECT_EQ(panel_state().param_old_value, 14);
    EXPECT_EQ(panel_state().param_old_rated_voltage, 3.5);

    Component motor = new_component("电动机");
    place_and_show(motor);
    run_dialog(open_rated_current_row_dialog, [](ParamDialog& d) { d.cancel_button->click(); });
    // The motor's rated-current row (its power) records the new motor's value, expected to be 2.0.
    EXPECT_EQ(panel_state().param_old_value, 2.0);

    Component named = new_component("电阻");
    named.display_name = "R7";
    place_and_show(named);
    // The category opener is called with no action; the rename that follows records the current
    // label R7 as the edit text.
    run_dialog(open_category_dialog, [](ParamDialog&) {});
    run_dialog(open_rename_dialog, [](ParamDialog& d) { d.cancel_button->click(); });
    EXPECT_EQ(panel_state().param_edit_text, "R7");

    // The flask's own opener records its resistance, so the undo decision is made against it.
    Component flask = new_component("电热烧瓶");
    flask.resistance = 7;
    // A stale old value of 123 is set first, so the test shows that the flask's opener overwrites
    // it with 7. Typing the same 7 then pushes no undo entry.
    panel_state().param_old_value = 123;
    place_and_show(flask);
    const size_t before = model().undo_stack.size();
    const DialogRun run = run_dialog(open_flask_resistance_dialog, [](ParamDialog& d) { type(d, "7"); });
    EXPECT_EQ(run.title, "修改电阻值");
    EXPECT_EQ(panel_state().param_old_value, 7);
    EXPECT_EQ(model().undo_stack.size(), before);
}

TEST_F(PanelTest, ResistanceBoxRowOpensItsWindowNotTheDialog) {
    std::string caption;
    panel_hooks().show_resistance_box_window = [&](const std::string& c) { caption = c; };
    Component box = new_component("电阻箱");
    box.display_name = "R3";
    place_and_show(box);
    // A resistance box's resistance row opens no parameter dialog. It sets resistance_box_name to
    // the box's identifier and asks for a window captioned with the label plus 设置面板.
    const DialogRun run = run_dialog(open_resistance_row_dialog, [](ParamDialog&) {});
    EXPECT_FALSE(run.opened);
    EXPECT_EQ(model().resistance_box_name, "电阻箱1");
    EXPECT_EQ(caption, "R3设置面板");
}

// The four handlers keep one source of value active. Focusing the list checks the common radio and
// clears the entry; clicking the input radio or focusing the entry clears the list selection;
// clicking the common radio clears the entry.
TEST_F(PanelTest, RadiosListAndEntryKeepEachOtherConsistent) {
    place_and_show(new_component("电阻"));
    panel_state().param_dialog_mode = ParamModeId::Resistance;
    run_dialog(open_param_dialog, [](ParamDialog& d) {
        d.entry->setText(QStringLiteral("5"));
        d.handle_common_list_focused();
        EXPECT_TRUE(d.common_radio->isChecked());
        EXPECT_FALSE(d.input_radio->isChecked());
        EXPECT_TRUE(d.entry->text().isEmpty());
        d.common_list->setCurrentIndex(2);
        d.handle_input_radio_clicked();
        EXPECT_EQ(d.common_list->currentIndex(), -1);
        d.common_list->setCurrentIndex(1);
        d.handle_param_edit_focused();
        EXPECT_TRUE(d.input_radio->isChecked());
        EXPECT_EQ(d.common_list->currentIndex(), -1);
        d.entry->setText(QStringLiteral("9"));
        d.handle_common_radio_clicked();
        EXPECT_TRUE(d.entry->text().isEmpty());
    });
}

// Enter confirms as a click on OK would: on the OK button that the list layout focuses, and in
// the entry, where it applies the value once.
TEST_F(PanelTest, EnterConfirmsOnceFromTheOkButtonOrTheEntry) {
    // Only a KeyPress is sent, and sendEvent delivers it synchronously, before the next step of
    // the script runs.
    auto press_enter = [](QWidget* w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    };
    Component supply = new_component("电源");
    // place_and_show returns the part's 1-based index, and at1 reads the part back with it.
    const int s = place_and_show(supply);
    DialogRun run = run_dialog(open_voltage_row_dialog, [&](ParamDialog& d) {
        // List item 1 of the dry-cell mode sets the supply's state to 2.
        d.common_list->setCurrentIndex(1);
        press_enter(d.ok_button);
    });
    EXPECT_EQ(run.title, "修改干电池数");
    EXPECT_EQ(run.result, QDialog::Accepted);
    EXPECT_EQ(at1(model().components, s).state, 2);

    const int r = place_and_show(new_component("电阻"));
    const size_t depth = model().undo_stack.size();
    run = run_dialog(open_resistance_row_dialog, [&](ParamDialog& d) {
        // The entry is focused first, which checks the input radio, so that Enter in the entry
        // applies the typed value. The undo depth grows by exactly one.
        d.handle_param_edit_focused();
        d.entry->setText(QStringLiteral("7"));
        press_enter(d.entry);
    });
    EXPECT_EQ(run.result, QDialog::Accepted);
    EXPECT_DOUBLE_EQ(at1(model().components, r).resistance, 7.0);
    EXPECT_EQ(model().undo_stack.size(), depth + 1);
}

}  // namespace
