// What the experiment panel shows for each kind, and that both copies agree.
#include <QLabel>

#include "panel/component_descriptions.h"
#include "panel/panel_state.h"
#include "panel/panel_widgets.h"
#include "panel/settings_panel.h"
#include "panel_fixture.h"

namespace {

// Each bit stands for the box at the same index in kBoxes, from category at bit 0 to rated current
// at bit 5. ALL covers all six.
enum : unsigned { C = 1, V = 2, R = 4, K = 8, RV = 16, RI = 32, ALL = 63 };

const PanelPair kBoxes[] = {ctl::类别编辑框, ctl::电压编辑框, ctl::电阻值编辑框, ctl::触点位编辑框, ctl::额压编辑框, ctl::额流编辑框};
// The category box has no caption, so caption i goes with box i + 1.
const PanelPair kCaptions[] = {ctl::电压标签, ctl::电阻标签, ctl::触点位标签, ctl::额压标签, ctl::额流标签};

struct Expected {
    const char* kind;
    const char* texts[6];     // category, voltage, resistance, contact, rated voltage, rated current
    const char* captions[5];  // nullptr: the default caption
    // A set bit means that box must be locked, and a clear bit means it must be enabled.
    unsigned disabled;
    int picture;  // 1 tick, 2 question mark
};

// Each row gives the texts, captions and locks that a new part of that kind must show on both
// copies. The bench alone starts with "未知" and the question mark.
const Expected kNewParts[] = {
    {"电源", {"干电池", "4", "0", "┼", "", ""}, {"节数(Ν)：", nullptr, "左侧极性(L)：", nullptr, nullptr}, RV | RI, 1},
    {"开关", {"开关", "", "0", "", "", ""}, {}, ALL, 1},
    {"双掷", {"双掷开关", "", "0", "", "", ""}, {}, ALL, 1},
    {"电灯", {"常规电灯", "", "10", "正常", "6", ""}, {nullptr, nullptr, "元件状态(C)：", nullptr, nullptr}, V | RI, 1},
    {"温变电灯", {"变阻电灯", "", "10", "正常", "6", ""}, {nullptr, nullptr, "元件状态(C)：", nullptr, nullptr}, V | RI, 1},
    {"电铃", {"内击式直流电铃", "", "5", "", "3", ""}, {}, C | V | K | RI, 1},
    {"电阻", {"教学电阻", "", "5", "正常", "", ""}, {nullptr, nullptr, "元件状态(C)：", nullptr, nullptr}, C | V | RV | RI, 1},
    {"电阻箱", {"电阻箱", "", "10", "", "", ""}, {}, C | V | K | RV | RI, 1},
    {"变阻器", {"变阻器", "", "50", "50", "", ""}, {}, C | V | K | RV | RI, 1},
    {"电动机", {"电动机", "", "", "", "6", "2"}, {nullptr, nullptr, nullptr, nullptr, "额定功率(W)："}, C | V | R | K, 1},
    {"流表双", {"双量程电流表", "", "≈0", "", "", "3"}, {}, V | K | RV | RI, 1},
    {"压表双", {"双量程电压表", "", "∞", "", "15", ""}, {}, V | K | RV | RI, 1},
    {"流计单", {"灵敏电流计", "", "≈0", "", "", "0.003"}, {}, C | V | K | RV, 1},
    {"二极管", {"发光二极管", "红色", "", "┼", "", ""}, {"颜色(C)：", nullptr, "左侧极性(L)：", nullptr, nullptr}, C | R | RV | RI, 1},
    {"接线柱", {"接线柱", "", "", "", "", ""}, {}, ALL, 1},
    {"多用表", {"多用表", "", "", "", "", ""}, {}, ALL, 1},
    {"电阻测试", {"电阻测试台", "镍铬合金丝", "未知", "", "50", "0.1"}, {"金属丝：", nullptr, nullptr, "长度（cm)：", "直径（mm)："}, C | R | K, 2},
    {"电热烧瓶", {"电热烧瓶", "", "5", "", "", ""}, {}, C | V | K | RV | RI, 1},
};

const char* const kDefaultCaptions[] = {"电压(Ⅴ)：", "电阻(Ω)：", "触点位置(%)：", "额定电压(V)：", "额定电流(A)："};

class PanelFillTest : public PanelTest {
protected:
    // Each box's text and lock and each caption are checked on both copies, with the default
    // caption used where the row gives nullptr. The name box must be enabled for every kind, and
    // the picture is one shared value.
    void expect_panel(const Expected& e) {
        for (int large = 0; large <= 1; ++large) {
            SCOPED_TRACE(std::string(e.kind) + (large ? " large" : " small"));
            EXPECT_TRUE(enabled(ctl::名称编辑框, large));
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(text_of(kBoxes[i], large), e.texts[i]) << kBoxes[i].base;
                EXPECT_EQ(enabled(kBoxes[i], large), (e.disabled & (1u << i)) == 0) << kBoxes[i].base;
            }
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(text_of(kCaptions[i], large), e.captions[i] ? e.captions[i] : kDefaultCaptions[i]) << kCaptions[i].base;
        }
        EXPECT_EQ(panel_state().values_box_picture, e.picture);
    }
};

TEST_F(PanelFillTest, NewPartOfEachKindShowsItsRowsAndLocks) {
    for (const Expected& e : kNewParts) {
        // The model is reset for each kind, so the placed part is the only one and is the current
        // part.
        reset_model_state();
        Component c = new_component(e.kind);
        c.display_name = "X9";
        const int index = place_and_show(c);
        EXPECT_EQ(model().current_component, index);
        EXPECT_EQ(text_of(ctl::名称编辑框), "X9");
        EXPECT_EQ(text_of(ctl::名称编辑框, 1), "X9");
        expect_panel(e);
        auto description = component_description(e.kind, c.state);
        ASSERT_TRUE(description.has_value()) << e.kind;
        // The description label holds the text with "\r\n" turned into "\n", and both copies must
        // match it.
        QString shown = QString::fromStdString(*description);
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(text_of(ctl::说明标签), shown.toStdString()) << e.kind;
        EXPECT_EQ(text_of(ctl::说明标签, 1), shown.toStdString()) << e.kind;
    }
}

TEST_F(PanelFillTest, SingleRangeMetersFromACategoryChange) {
    // Turning a double-range meter's kind into the single-range kind shows a general category and
    // the range in its rated box: 1 for the ammeter, 10 for the voltmeter. Unlike on the
    // double-range meter, that range box stays enabled.
    Component a = new_component("流表双");
    a.kind = "流表单";
    a.rated_current_or_range = 1.0;
    place_and_show(a);
    expect_panel({"流表单", {"通用电流表", "", "≈0", "", "", "1"}, {}, V | K | RV, 1});
    Component v = new_component("压表双");
    v.kind = "压表单";
    v.rated_voltage_or_range = 10.0;
    place_and_show(v);
    expect_panel({"压表单", {"通用电压表", "", "∞", "", "10", ""}, {}, V | K | RI, 1});
}

// Kinds whose values hide: which rows turn to "未知" and lock.
TEST_F(PanelFillTest, HiddenValuesShowUnknownAndLock) {
    struct Case {
        const char* kind;
        int state;
        unsigned hidden;  // rows showing "未知"
        int picture;
    };
    // hidden marks the rows that must show "未知". A supply in state 0 hides its voltage as well,
    // while in state 2 it hides only its resistance. Kinds with no hidden rows keep the tick, 1;
    // the others show the question mark, 2.
    const Case cases[] = {
        {"电源", 0, V | R, 2},       {"电源", 2, R, 2},         {"电灯", 0, R | RV | K, 2}, {"温变电灯", 0, R | RV | K, 2},
        {"电铃", 0, R | RV, 2},      {"电阻", 0, R | K, 2},     {"变阻器", 50, R, 2},       {"电动机", 0, RV | RI, 2},
        {"流计单", 0, R | RI, 2},    {"流表双", 0, R, 2},       {"压表双", 0, R, 2},        {"电阻测试", 106, R, 2},
        {"开关", 0, 0, 1},           {"电阻箱", 0, 0, 1},       {"二极管", 0, 0, 1},        {"电热烧瓶", 0, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.kind) + " state " + std::to_string(k.state));
        reset_model_state();
        Component c = new_component(k.kind);
        c.state = k.state;
        // Supplies get an EMF of 6, and other kinds keep the value from new_component.
        c.emf_or_zero_angle = k.kind == std::string("电源") ? 6.0 : c.emf_or_zero_angle;
        c.params_hidden = 1;
        place_and_show(c);
        // Bit 0, the category, is skipped. Texts are read on the small copy, and hidden rows must
        // be locked on the large one.
        for (int i = 1; i < 6; ++i) {
            const bool hidden = (k.hidden & (1u << i)) != 0;
            EXPECT_EQ(text_of(kBoxes[i]) == "未知", hidden) << kBoxes[i].base;
            if (hidden) EXPECT_FALSE(enabled(kBoxes[i], 1)) << kBoxes[i].base;
        }
        EXPECT_EQ(panel_state().values_box_picture, k.picture);
    }
}

TEST_F(PanelFillTest, DryCellSupplyKeepsItsCountWhenHidden) {
    Component c = new_component("电源");
    c.params_hidden = 1;
    place_and_show(c);
    EXPECT_EQ(text_of(ctl::电压编辑框), "4");
    EXPECT_EQ(text_of(ctl::电阻值编辑框), "未知");
}

TEST_F(PanelFillTest, WiredPartsLockTheirRows) {
    struct Case {
        const char* kind;
        int state;
        unsigned extra;  // rows locked only because of the wire
    };
    // extra marks the rows that only a wire locks. A supply in state 3 or 6 also locks its voltage
    // once wired, but in state 0 it does not.
    const Case cases[] = {{"电源", 0, C | K}, {"电源", 3, C | V | K}, {"电源", 6, C | V | K},
                          {"流表双", 0, C}, {"压表双", 0, C}, {"二极管", 0, K}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.kind) + " state " + std::to_string(k.state));
        reset_model_state();
        Component c = new_component(k.kind);
        c.state = k.state;
        Wire w;
        w.from_terminal = c.id_name + "∧";
        w.points = {{0, 0}, {5, 5}};
        place_and_show(c);
        // The rows locked before the wire are kept as a mask, so after the wire the expected locks
        // are that mask plus extra.
        unsigned unwired = 0;
        for (int i = 0; i < 6; ++i)
            if (!enabled(kBoxes[i])) unwired |= 1u << i;
        model().wires.push_back(w);
        fill_settings_panel(Surface::ExperimentArea, 1);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(enabled(kBoxes[i]), ((unwired | k.extra) & (1u << i)) == 0) << kBoxes[i].base;
        // Every extra row must have been enabled before the wire, so each lock in extra comes from
        // the wire.
        EXPECT_EQ(unwired & k.extra, 0u);
    }
}

TEST_F(PanelFillTest, ClearingLeavesTheBlankPanelOfAStart) {
    // Twelve entries hold the enabled state of the six boxes at start, small copy first.
    std::vector<bool> at_start;
    for (int large = 0; large <= 1; ++large)
        for (PanelPair box : kBoxes) at_start.push_back(enabled(box, large));
    Component supply = new_component("电源");
    place_and_show(supply);
    Wire w;
    w.from_terminal = supply.id_name + "∧";
    w.points = {{0, 0}, {5, 5}};
    model().wires.push_back(w);
    fill_settings_panel(Surface::ExperimentArea, 1);  // a wired supply locks several rows
    // Clearing must undo the wire's locks, empty every box, restore the default captions and leave
    // the current part at 0.
    clear_settings_panel();
    size_t i = 0;
    for (int large = 0; large <= 1; ++large)
        for (PanelPair box : kBoxes) {
            EXPECT_EQ(enabled(box, large), at_start[i++]) << box.base << (large ? " large" : " small");
            EXPECT_EQ(text_of(box, large), "") << box.base;
        }
    for (int large = 0; large <= 1; ++large)
        for (int r = 0; r < 5; ++r) EXPECT_EQ(text_of(kCaptions[r], large), kDefaultCaptions[r]);
    EXPECT_EQ(model().current_component, 0);
}

TEST_F(PanelFillTest, SupplyStatesCaptionsAndColours) {
    Component c = new_component("电源");
    // Supply state 7 shows voltage 3, category "蓄电池" and the front-electrode caption in the
    // contact row. State 2 shows voltage 2 and the left-polarity caption.
    c.state = 7;
    place_and_show(c);
    EXPECT_EQ(text_of(ctl::电压编辑框), "3");
    EXPECT_EQ(text_of(ctl::触点位标签), "前方电极(F)：");
    EXPECT_EQ(text_of(ctl::类别编辑框), "蓄电池");
    c.state = 2;
    model().components[0] = c;
    fill_settings_panel(Surface::ExperimentArea, 1);
    EXPECT_EQ(text_of(ctl::电压编辑框), "2");
    EXPECT_EQ(text_of(ctl::触点位标签), "左侧极性(L)：");

    struct Colour {
        const char* kind;
        double r;
        const char* text;
        int colour;
    };
    // The text colour switches between 1e-07 and 1.1e-07 for a supply. An ammeter's negative value
    // shows "≈0" and a voltmeter's 0 shows "∞", both in colour 0, while the other values show as
    // numbers in 255.
    const Colour colours[] = {{"电源", 1e-7, "1e-07", 0},     {"电源", 1.1e-7, "1.1e-07", 255}, {"流表双", -5e-8, "≈0", 0},
                              {"流表双", 0.5, "0.5", 255},    {"压表双", 0, "∞", 0},             {"压表双", 1000, "1000", 255}};
    for (const Colour& k : colours) {
        SCOPED_TRACE(k.kind);
        Component m = new_component(k.kind);
        m.resistance = k.r;
        model().components[0] = m;
        fill_settings_panel(Surface::ExperimentArea, 1);
        EXPECT_EQ(text_of(ctl::电阻值编辑框), k.text);
        EXPECT_EQ(widget_text_colour(small_control(ctl::电阻值编辑框)), k.colour);
        EXPECT_EQ(widget_text_colour(large_control(ctl::电阻值编辑框)), k.colour);
    }
}

TEST_F(PanelFillTest, NumberTextsOfBenchAndDiode) {
    Component bench = new_component("电阻测试");
    // With its values not hidden, the bench shows its resistance to six decimals.
    bench.params_hidden = 0;
    bench.resistance = 12.3456789;
    place_and_show(bench);
    EXPECT_EQ(text_of(ctl::电阻值编辑框), "12.345679");
    Component d = new_component("二极管");
    // Diode colour code 1 shows "黄色", where the code from new_component shows "红色".
    d.emf_or_zero_angle = 1;
    model().components[0] = d;
    fill_settings_panel(Surface::ExperimentArea, 1);
    EXPECT_EQ(text_of(ctl::电压编辑框), "黄色");
}

// A part read from a damaged file must not leave the previous part's texts behind.
TEST_F(PanelFillTest, UnknownCodesShowNoStaleText) {
    place_and_show(new_component("电阻测试"));
    ASSERT_EQ(text_of(ctl::电压编辑框), "镍铬合金丝");
    Component bench = new_component("电阻测试");
    // Metal code 9 has no name, so the voltage row is emptied rather than keeping "镍铬合金丝".
    bench.emf_or_zero_angle = 9;
    model().components[0] = bench;
    fill_settings_panel(Surface::ExperimentArea, 1);
    EXPECT_EQ(text_of(ctl::电压编辑框), "");

    Component d = new_component("二极管");
    place_and_show(d);
    ASSERT_EQ(text_of(ctl::电压编辑框), "红色");
    d.emf_or_zero_angle = 5;
    model().components.back() = d;
    // The diode is the second part placed, so it is filled at index 2 and read on the large copy.
    fill_settings_panel(Surface::ExperimentArea, 2);
    EXPECT_EQ(text_of(ctl::电压编辑框, 1), "");

    Component s = new_component("电源");
    // Supply state 12 shows "未知" as its category, empties the voltage and the description, and
    // locks the voltage box.
    s.state = 12;
    place_and_show(s);
    EXPECT_EQ(text_of(ctl::类别编辑框), "未知");
    EXPECT_EQ(text_of(ctl::电压编辑框), "");
    EXPECT_EQ(text_of(ctl::说明标签), "");
    EXPECT_FALSE(enabled(ctl::电压编辑框));
}

TEST_F(PanelFillTest, CategoryOfOrdinaryLampLocksWhileATemperatureLampExists) {
    place_and_show(new_component("电灯"));
    EXPECT_TRUE(enabled(ctl::类别编辑框));
    // Placing the temperature lamp leaves its own category enabled. Only when the ordinary lamp at
    // index 1 is filled again is its category locked, on both copies.
    place_and_show(new_component("温变电灯"));  // sets temperature_lamp_present
    EXPECT_TRUE(enabled(ctl::类别编辑框));
    fill_settings_panel(Surface::ExperimentArea, 1);
    EXPECT_FALSE(enabled(ctl::类别编辑框));
    EXPECT_FALSE(enabled(ctl::类别编辑框, 1));
}

TEST_F(PanelFillTest, DescriptionsFollowTheRange) {
    struct Case {
        const char* kind;
        int state;
        const char* first_line;
    };
    // Only the first line, up to "\r\n", is compared. For the double-range voltmeter, state 0
    // names the largest range, 15 V, while states 1 and 2 name the current range, 3 V or 15 V.
    const Case cases[] = {
        {"压表双", 0, "  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。"},
        {"压表双", 1, "  量程值为电压表的额定电压值，当前额定电压为3V，内阻可随意设置。"},
        {"压表双", 2, "  量程值为电压表的额定电压值，当前额定电压为15V，内阻可随意设置。"},
        {"流表双", 1, "  量程值为电流表的额定电流值，当前额定电流为0.6A，内阻可随意设置。"},
        {"电源", 0, "  高能电池电压和内阻可在设置面板中随意设置。"},
        {"电源", 5, "  每节蓄电池电压为2伏，内阻可随意设置。"},
    };
    for (const Case& k : cases) {
        const auto text = component_description(k.kind, k.state);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->substr(0, text->find("\r\n")), k.first_line) << k.kind << k.state;
    }
    // State 3 of the double-range ammeter gives an empty description, while supply state 8 gives
    // no description at all.
    EXPECT_EQ(component_description("流表双", 3), std::string());
    EXPECT_FALSE(component_description("电源", 8).has_value());
    // The motor's text has a blank line between paragraphs, and the lamp's text uses a full-width
    // "＞".
    EXPECT_NE(component_description("电动机", 0)->find("转。\r\n\r\n  电压"), std::string::npos);
    EXPECT_NE(component_description("电灯", 0)->find("低亮， ＞3/4"), std::string::npos);
}

TEST_F(PanelFillTest, OtherSourcesAndIndicesDoNothing) {
    place_and_show(new_component("电阻"));
    // None of these three calls may change the current part or the resistor's texts.
    fill_settings_panel(static_cast<Surface>(3), 1);
    fill_settings_panel(Surface::ExperimentArea, 5);
    fill_settings_panel(Surface::Board, 1);  // no board symbol, no board window
    EXPECT_EQ(model().current_component, 1);
    EXPECT_EQ(text_of(ctl::类别编辑框), "教学电阻");
}

}  // namespace
