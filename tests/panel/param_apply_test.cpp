// Applying the parameter dialog: a common value, a typed value and a refused value in every mode.
#include <cmath>

#include "dialog_driver.h"
#include "panel/panel_hooks.h"
#include "panel/panel_state.h"
#include "panel/panel_widgets.h"
#include "panel/param_apply.h"
#include "panel/row_openers.h"
#include "panel/settings_panel.h"
#include "panel/typed_value.h"
#include "panel_fixture.h"

namespace {

using Field = double Component::*;

// One row per parameter dialog mode: field is the member read after applying, and a null bad means
// the mode has no refused case.
struct ModeCase {
    const char* kind;
    int state;
    void (*opener)();
    const char* mode;
    Field field;
    int common_item;  // -1: the mode has no common values
    double common_value;
    const char* typed;  // nullptr: the mode takes no typed value
    double typed_value;
    const char* bad;
    const char* bad_message;
    const char* bad_title;
};

// Compared word for word against the text the scripted dialogs record; these two are shown with
// different titles, "提示" and "提示：".
constexpr const char* kBad = "输入内容不正确，请重新输入。";
constexpr const char* kZero = "参数值不能为零，请重新输入。";

// Rows sharing an opener differ by kind and state, which pick the mode; e.g. "电源" at state 0 opens
// "修改电源电压" while at state 4 it opens "修改干电池数", which takes only common values.
const ModeCase kModes[] = {
    {"电源", 0, open_voltage_row_dialog, "修改电源电压", &Component::emf_or_zero_angle, -1, 0, "12", 12, "0", kZero, "提示："},
    {"电源", 4, open_voltage_row_dialog, "修改干电池数", &Component::emf_or_zero_angle, 2, 4.5, nullptr, 0, nullptr, nullptr, nullptr},
    {"电源", 6, open_voltage_row_dialog, "修改蓄电池数", &Component::emf_or_zero_angle, 0, 2.0, nullptr, 0, nullptr, nullptr, nullptr},
    {"二极管", 0, open_voltage_row_dialog, "修改二极管颜色", &Component::emf_or_zero_angle, 2, 2, nullptr, 0, nullptr, nullptr, nullptr},
    {"电阻测试", 106, open_voltage_row_dialog, "修改金属丝类别", &Component::emf_or_zero_angle, 4, 5, nullptr, 0, nullptr, nullptr, nullptr},
    {"电灯", 0, open_rated_voltage_row_dialog, "修改电灯额定电压", &Component::rated_voltage_or_range, 1, 3.8, "4.5", 4.5, "0", kZero, "提示："},
    {"电铃", 0, open_rated_voltage_row_dialog, "修改额定电压", &Component::rated_voltage_or_range, 2, 4.5, "9", 9, "abc", kBad, "提示"},
    {"压表单", 0, open_rated_voltage_row_dialog, "修改额定电压", &Component::rated_voltage_or_range, 4, 300, "12abc", 12, "-5", kBad, "提示"},
    {"电阻测试", 106, open_rated_voltage_row_dialog, "修改金属丝长度", &Component::rated_voltage_or_range, -1, 0, "82.4", 82.4,
     "82.5", "测试台不支持长度大于82.4cm的金属丝，请重新输入。", "提示："},
    {"流计单", 0, open_rated_current_row_dialog, "修改额定电流", &Component::rated_current_or_range, 0, 0.003, "2", 2, "≈", kBad, "提示"},
    {"电动机", 0, open_rated_current_row_dialog, "修改额定功率", &Component::power_temperature_or_angle, 3, 5, "4", 4, "0", kZero, "提示："},
    {"电阻测试", 106, open_rated_current_row_dialog, "修改金属丝直径", &Component::rated_current_or_range, -1, 0, "0.0005", 0.0005,
     "3.5", "测试台不支持直径大于3mm的金属丝，请重新输入。", "提示："},
    {"流计单", 0, open_resistance_row_dialog, "修改电流计内阻", &Component::resistance, 0, 0, "0.5", 0.5, "∞", kBad, "提示"},
    {"流表双", 0, open_resistance_row_dialog, "修改电流表内阻", &Component::resistance, 0, 0, "0.2", 0.2, "无穷大", kBad, "提示"},
    {"压表双", 0, open_resistance_row_dialog, "修改电压表内阻", &Component::resistance, 0, 0, "1000", 1000, "0", kZero, "提示："},
    {"电源", 0, open_resistance_row_dialog, "修改电源内阻", &Component::resistance, 3, 5, " 1 2 ", 12, "　 ", kBad, "提示"},
    {"温变电灯", 0, open_resistance_row_dialog, "修改常温阻值", &Component::power_temperature_or_angle, 0, 8, "20", 20, "0", kZero, "提示："},
    {"电灯", 0, open_resistance_row_dialog, "修改电灯阻值", &Component::resistance, 1, 12, "15", 15, "0", kZero, "提示："},
    {"变阻器", 50, open_resistance_row_dialog, "修改电阻值", &Component::resistance, 4, 200, "75", 75, "0.0", kBad, "提示"},
    {"电热烧瓶", 0, open_resistance_row_dialog, "修改电阻值", &Component::resistance, 0, 1, "8.5", 8.5, "０", kBad, "提示"},
};

class ApplyTest : public PanelTest {
protected:
    // Always the first part; at() throws if the experiment is empty.
    Component& part() { return model().components.at(0); }
    // A fresh experiment holding one part of the kind and state, its values shown.
    void show(const char* kind, int state) {
        // Resetting the model first gives every case index 1 and an empty undo stack, so one case
        // cannot leak into the next.
        reset_model_state();
        Component c = new_component(kind);
        c.kind = kind;
        c.state = state;
        // Shown values are needed because "电阻测试" starts with its parameters hidden.
        c.params_hidden = 0;
        place_and_show(c);
    }
    void show(const ModeCase& m) { show(m.kind, m.state); }
};

// For each mode with common values, choosing one must close the dialog as accepted, store the
// listed number and show no message.
TEST_F(ApplyTest, EveryModeTakesACommonValue) {
    for (const ModeCase& m : kModes) {
        if (m.common_item < 0) continue;
        SCOPED_TRACE(std::string(m.mode) + " " + m.kind);
        show(m);
        const DialogRun run = run_dialog(m.opener, [&](ParamDialog& d) { choose(d, m.common_item); });
        EXPECT_EQ(run.title, m.mode);
        EXPECT_EQ(run.result, QDialog::Accepted);
        EXPECT_NEAR(part().*m.field, m.common_value, 1e-9);
        EXPECT_TRUE(scripted->shown.empty());
    }
}

// A typed value must push exactly one undo record.
TEST_F(ApplyTest, EveryModeTakesATypedValue) {
    for (const ModeCase& m : kModes) {
        if (!m.typed) continue;
        SCOPED_TRACE(std::string(m.mode) + " " + m.kind);
        show(m);
        const size_t undo_before = model().undo_stack.size();
        const DialogRun run = run_dialog(m.opener, [&](ParamDialog& d) { type(d, m.typed); });
        EXPECT_EQ(run.result, QDialog::Accepted);
        EXPECT_NEAR(part().*m.field, m.typed_value, 1e-9);
        EXPECT_EQ(model().undo_stack.size(), undo_before + 1);
        EXPECT_TRUE(scripted->shown.empty());
    }
}

// A refusal must leave the dialog open with its entry cleared, the part and the panel's resistance
// text unchanged, the undo stack empty, and exactly one message with the row's text and title.
TEST_F(ApplyTest, EveryModeRefusesABadValueAndChangesNothing) {
    for (const ModeCase& m : kModes) {
        if (!m.bad) continue;
        SCOPED_TRACE(std::string(m.mode) + " " + m.kind + " bad " + m.bad);
        show(m);
        scripted->shown.clear();
        const Component before = part();
        const std::string resistance_text = text_of(ctl::电阻值编辑框);
        const DialogRun run = run_dialog(m.opener, [&](ParamDialog& d) { type(d, m.bad); });
        EXPECT_EQ(run.result, -1) << "the dialog stays open";
        EXPECT_EQ(run.entry_after, "");
        EXPECT_EQ(part(), before);
        EXPECT_EQ(text_of(ctl::电阻值编辑框), resistance_text);
        EXPECT_TRUE(model().undo_stack.empty());
        ASSERT_EQ(scripted->shown.size(), 1u);
        EXPECT_EQ(scripted->shown[0].text.toStdString(), m.bad_message);
        EXPECT_EQ(scripted->shown[0].title.toStdString(), m.bad_title);
    }
}

// A huge exponent must not store an infinite value.
TEST_F(ApplyTest, ValuesBeyondTheRangeOfNumbersAreRefused) {
    // 1e400 exceeds the range of double; every mode that takes typed values must refuse it with
    // the general message.
    for (const ModeCase& m : kModes) {
        if (!m.typed) continue;
        SCOPED_TRACE(m.mode);
        show(m);
        scripted->shown.clear();
        const Component before = part();
        run_dialog(m.opener, [&](ParamDialog& d) { type(d, "1e400"); });
        EXPECT_EQ(part(), before);
        ASSERT_EQ(scripted->shown.size(), 1u);
        EXPECT_EQ(scripted->shown[0].text.toStdString(), kBad);
    }
}

// An empty entry and a choice of -1 both close the dialog as accepted, yet must store nothing and
// push no undo record.
TEST_F(ApplyTest, EmptyEntryOrCommonRadioWithoutChoiceChangesNothing) {
    place_and_show(new_component("电阻"));
    const Component before = part();
    EXPECT_EQ(run_dialog(open_resistance_row_dialog, [](ParamDialog& d) { type(d, ""); }).result, QDialog::Accepted);
    EXPECT_EQ(run_dialog(open_resistance_row_dialog, [](ParamDialog& d) { choose(d, -1); }).result, QDialog::Accepted);
    EXPECT_EQ(part(), before);
    EXPECT_TRUE(model().undo_stack.empty());
    EXPECT_TRUE(scripted->shown.empty());
}

// Spaces are dropped before storing, so " 1 2 " shows as "12" in both copies; the text colour
// value reads 255 for that value and 0 after a typed 0.
TEST_F(ApplyTest, TypedTextsGoToThePanelAsTyped) {
    Component supply = new_component("电源");
    supply.state = 0;
    place_and_show(supply);
    run_dialog(open_resistance_row_dialog, [](ParamDialog& d) { type(d, " 1 2 "); });
    EXPECT_EQ(text_of(ctl::电阻值编辑框), "12");
    EXPECT_EQ(text_of(ctl::电阻值编辑框, 1), "12");
    EXPECT_EQ(widget_text_colour(small_control(ctl::电阻值编辑框)), 255);
    run_dialog(open_resistance_row_dialog, [](ParamDialog& d) { type(d, "0"); });
    EXPECT_EQ(part().resistance, 0);
    EXPECT_EQ(widget_text_colour(large_control(ctl::电阻值编辑框)), 0);
}

// Only terminals named exactly after the meter followed by ∧ or ∨ are renamed: wire 3's "电流表30∧"
// and "电流表3左∧" must stay. The open dial showing this meter is renamed too, and the hook is called
// with 2.
TEST_F(ApplyTest, MetersTurnIdealAndRealWithTheirWiresAndDials) {
    Component meter = new_component("流表双");
    meter.id_name = "电流表3";
    meter.resistance = 0.5;
    model().wires.push_back(Wire{1, {{0, 0}, {1, 1}}, 0, "电流表3∧", "电阻1∨"});
    model().wires.push_back(Wire{2, {}, 0, "多用表1∨", "电流表3∨"});
    model().wires.push_back(Wire{3, {{0, 0}, {1, 1}}, 0, "电流表30∧", "电流表3左∧"});
    model().dial2_open = 1;
    model().dial2_meter_name = "电流表3";
    int updated = 0;
    panel_hooks().update_dial_window = [&](int n) { updated = n; };
    place_and_show(meter);

    run_dialog(open_resistance_row_dialog, [](ParamDialog& d) { type(d, "≈0"); });
    EXPECT_EQ(part().id_name, "理想电流表3");
    EXPECT_EQ(part().resistance, 0);
    EXPECT_EQ(model().wires[0].from_terminal, "理想电流表3∧");
    EXPECT_EQ(model().wires[1].to_terminal, "理想电流表3∨");
    EXPECT_EQ(model().wires[2].from_terminal, "电流表30∧");
    EXPECT_EQ(model().wires[2].to_terminal, "电流表3左∧");
    EXPECT_EQ(model().dial2_meter_name, "理想电流表3");
    EXPECT_EQ(updated, 2);
    EXPECT_EQ(text_of(ctl::电阻值编辑框), "≈0");

    // Ideal again: the identifier stays and nothing is pushed.
    const size_t pushed = model().undo_stack.size();
    // Choosing ideal while already ideal must leave the name and push no undo record.
    run_dialog(open_resistance_row_dialog, [](ParamDialog& d) { choose(d, 0); });
    EXPECT_EQ(part().id_name, "理想电流表3");
    EXPECT_EQ(model().undo_stack.size(), pushed);

    // A finite resistance drops the added prefix from the name and from the wires.
    run_dialog(open_resistance_row_dialog, [](ParamDialog& d) { type(d, "0.5"); });
    EXPECT_EQ(part().id_name, "电流表3");
    EXPECT_EQ(model().wires[0].from_terminal, "电流表3∧");

    Component volt = new_component("压表双");
    volt.resistance = 100;
    volt.id_name = "电压表1";
    place_and_show(volt);
    // Typed "无穷大" makes the voltmeter ideal, and the panel shows it as "∞".
    run_dialog(open_resistance_row_dialog, [](ParamDialog& d) { type(d, "无穷大"); });
    EXPECT_EQ(model().components[1].id_name, "理想电压表1");
    EXPECT_EQ(text_of(ctl::电阻值编辑框), "∞");
}

// Starting clip positions are state 106 and aux_state 428; a length of 82.4 moves them to 15 and
// 525, so the hook must get -91 for the ∧ clip and +97 for the ∨ clip.
TEST_F(ApplyTest, BenchLengthMovesClipsAndDiameterRecomputes) {
    std::vector<std::pair<std::string, int>> moves;
    panel_hooks().move_terminal_wires = [&](const std::string& t, int dx) { moves.emplace_back(t, dx); };
    place_and_show(new_component("电阻测试"));
    run_dialog(open_rated_voltage_row_dialog, [](ParamDialog& d) { type(d, "82.4"); });
    EXPECT_EQ(part().state, 15);
    EXPECT_EQ(part().aux_state, 525);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], std::make_pair(std::string("电阻测试1∧"), -91));
    EXPECT_EQ(moves[1], std::make_pair(std::string("电阻测试1∨"), 97));
    EXPECT_EQ(text_of(ctl::额压编辑框), "82.4");

    // A length of 0 gives zero resistance and sets the clips 29 apart.
    run_dialog(open_rated_voltage_row_dialog, [](ParamDialog& d) { type(d, "0"); });
    EXPECT_EQ(part().rated_voltage_or_range, 0);
    EXPECT_EQ(part().resistance, 0);
    EXPECT_EQ(part().aux_state, part().state + 29);

    run_dialog(open_rated_voltage_row_dialog, [](ParamDialog& d) { type(d, "50"); });
    run_dialog(open_rated_current_row_dialog, [](ParamDialog& d) { type(d, "0.2"); });
    // Doubling the diameter from 0.1 to 0.2 at length 50 quarters the cross-section, so the
    // resistance is a quarter of the 63.662 shown for 0.1.
    EXPECT_NEAR(part().resistance, 63.662 / 4, 1e-3);
    EXPECT_EQ(text_of(ctl::额流编辑框), "0.2");
}

TEST_F(ApplyTest, MetalChangeShowsTheNewResistanceOnlyWhileShown) {
    Component bench = new_component("电阻测试");
    place_and_show(bench);  // values hidden
    // While values are hidden the metal name still shows, but the resistance row reads "未知".
    run_dialog(open_voltage_row_dialog, [](ParamDialog& d) { choose(d, 4); });
    EXPECT_EQ(text_of(ctl::电压编辑框), "铜丝");
    EXPECT_EQ(text_of(ctl::电阻值编辑框), "未知");
    part().params_hidden = 0;
    // The panel is refilled by hand after unhiding, so the next change is shown with its number.
    fill_settings_panel(Surface::ExperimentArea, 1);
    run_dialog(open_voltage_row_dialog, [](ParamDialog& d) { choose(d, 0); });
    EXPECT_EQ(text_of(ctl::电阻值编辑框), "63.661977");
}

// Each list value writes the number its text shows; a lamp rating ("2.5V  8Ω") writes both.
TEST_F(ApplyTest, EveryListedValueWritesTheNumberItShows) {
    // A first run only reads the list and rejects; modes whose entry is hidden list counts or
    // names, not numbers, and are skipped.
    for (const ModeCase& m : kModes) {
        if (m.common_item < 0) continue;
        show(m);
        std::vector<std::string> texts;
        bool numbers = false;  // the list-only modes list counts and names
        run_dialog(m.opener, [&](ParamDialog& d) {
            numbers = d.entry->isVisibleTo(&d);
            for (int i = 0; i < d.common_list->count(); ++i) texts.push_back(d.common_list->itemText(i).toStdString());
            d.reject();
        });
        if (!numbers) continue;
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string& text = texts[i];
            SCOPED_TRACE(std::string(m.mode) + " " + m.kind + " " + text);
            // Each item is chosen on a freshly shown part, so an earlier choice cannot make this
            // one a no-op.
            show(m);
            run_dialog(m.opener, [&](ParamDialog& d) { choose(d, static_cast<int>(i)); });
            // A lamp rating such as "2.5V  8Ω" is split after the V: the volts before it go to the
            // rated voltage, and the ohms after it, spaces removed, go to the resistance, or to
            // power_temperature_or_angle for "温变电灯".
            const size_t volts = text.find("V  ");
            if (volts == std::string::npos) {
                EXPECT_DOUBLE_EQ(part().*m.field, leading_number(text));
            } else {
                const double ohms = leading_number(remove_spaces(text.substr(volts + 1)));
                EXPECT_DOUBLE_EQ(part().rated_voltage_or_range, leading_number(text));
                EXPECT_DOUBLE_EQ(part().kind == "温变电灯" ? part().power_temperature_or_angle : part().resistance, ohms);
            }
        }
    }
}

// A typed zero and a typed infinity, mode by mode: refused with the message, or taken ("").
TEST_F(ApplyTest, ZeroAndInfinityAreTakenOnlyWhereTheyMeanSomething) {
    // zero and infinity hold the expected message for each kind of value, and an empty one means
    // the value is taken.
    struct Case {
        const char* kind;
        int state;
        void (*opener)();
        const char* mode;
        const char* zero;
        const char* infinity;
    };
    const Case cases[] = {
        {"电源", 0, open_voltage_row_dialog, "修改电源电压", kZero, kBad},
        {"电灯", 0, open_rated_voltage_row_dialog, "修改电灯额定电压", kZero, kBad},
        {"电铃", 0, open_rated_voltage_row_dialog, "修改额定电压", kZero, kBad},
        {"电阻测试", 106, open_rated_voltage_row_dialog, "修改金属丝长度", "", kBad},
        {"流计单", 0, open_rated_current_row_dialog, "修改额定电流", kZero, kBad},
        {"电动机", 0, open_rated_current_row_dialog, "修改额定功率", kZero, kBad},
        {"电阻测试", 106, open_rated_current_row_dialog, "修改金属丝直径", kZero, kBad},
        {"流计单", 0, open_resistance_row_dialog, "修改电流计内阻", "", kBad},
        {"流表单", 0, open_resistance_row_dialog, "修改电流表内阻", "", kBad},
        {"压表单", 0, open_resistance_row_dialog, "修改电压表内阻", kZero, ""},
        {"电源", 0, open_resistance_row_dialog, "修改电源内阻", "", kBad},
        {"温变电灯", 0, open_resistance_row_dialog, "修改常温阻值", kZero, kBad},
        {"电灯", 0, open_resistance_row_dialog, "修改电灯阻值", kZero, kBad},
        {"电阻", 0, open_resistance_row_dialog, "修改电阻值", kZero, kBad},
    };
    for (const Case& c : cases) {
        for (const char* typed : {"0", "≈0", "∞", "无穷大"}) {
            // "0" and "≈0" contain '0' and so expect the zero message; "∞" and "无穷大" expect the
            // infinity one.
            const std::string expected = std::string(typed).find('0') != std::string::npos ? c.zero : c.infinity;
            SCOPED_TRACE(std::string(c.mode) + " " + c.kind + " typed " + typed);
            show(c.kind, c.state);
            scripted->shown.clear();
            const DialogRun run = run_dialog(c.opener, [&](ParamDialog& d) { type(d, typed); });
            EXPECT_EQ(run.title, c.mode);
            if (expected.empty()) {
                EXPECT_EQ(run.result, QDialog::Accepted);
                EXPECT_TRUE(scripted->shown.empty());
            } else {
                EXPECT_EQ(run.result, -1);
                ASSERT_EQ(scripted->shown.size(), 1u);
                EXPECT_EQ(scripted->shown[0].text.toStdString(), expected);
                // The general message has the title "提示", and every other message has "提示：".
                EXPECT_EQ(scripted->shown[0].title.toStdString(), expected == kBad ? "提示" : "提示：");
            }
        }
    }
}

// The resistor starts at 5 ohms, so choosing item 2 and typing 5 store nothing new and push
// nothing.
TEST_F(ApplyTest, ChoosingTheSameValuePushesNothing) {
    place_and_show(new_component("电阻"));  // 5 ohms
    run_dialog(open_resistance_row_dialog, [](ParamDialog& d) { choose(d, 2); });
    run_dialog(open_resistance_row_dialog, [](ParamDialog& d) { type(d, "5"); });
    EXPECT_TRUE(model().undo_stack.empty());
    Component lamp = new_component("电灯");
    lamp.resistance = 8;
    lamp.rated_voltage_or_range = 3.8;
    place_and_show(lamp);
    // Item 0 changes the lamp's rated voltage from 3.8 to 2.5 but keeps its 8 ohms, so exactly one
    // undo record is pushed.
    run_dialog(open_rated_voltage_row_dialog, [](ParamDialog& d) { choose(d, 0); });  // 2.5 V 8 ohms
    EXPECT_EQ(model().undo_stack.size(), 1u);
    EXPECT_EQ(model().components[1].resistance, 8);
    EXPECT_EQ(model().components[1].rated_voltage_or_range, 2.5);
}

}  // namespace
