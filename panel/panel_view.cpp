/*
 * Turns one component into a PanelView without touching any widget. It starts from the default
 * captions and modes, fills the kind-specific texts, then applies the kind's lock rule: rows
 * always locked, rows locked while wired, and rows hidden behind "未知". Supplies bypass the lock
 * table and get their own fill in fill_supply. rows_locked_while_wired is shared with the wiring
 * refresh, so the fill and the refresh lock the same rows. A kind found neither among supplies nor
 * in the table gets every row locked and no dialog modes.
 */
#include "panel/panel_view.h"

#include <cmath>
#include <vector>

#include "model/kinds.h"
#include "model/meter_ranges.h"
#include "panel/component_descriptions.h"
#include "panel/number_text.h"
#include "panel/resistance_bench.h"
#include "model/names/circuit_numbers.h"

namespace {

// Locks of a kind: which rows hide behind "未知", which are always locked, which lock while wired.
struct LockRule {
    // One entry per kind; the three masks use PanelRowBit values.
    const char* kind;
    bool can_hide;
    // Rows locked and shown as "未知" when can_hide is set and the component's params_hidden is
    // non-zero.
    unsigned hidden;
    unsigned always;
    unsigned wired;
};

// One-letter aliases of the row bits, so that each table entry fits on one line.
constexpr unsigned C = kRowCategory, V = kRowVoltage, R = kRowResistance, K = kRowContact, RV = kRowRatedVoltage,
                   RI = kRowRatedCurrent;

// The supply "电源" has no entry here; fill_supply and rows_locked_while_wired treat it on their
// own.
const std::vector<LockRule>& lock_rules() {
    static const std::vector<LockRule> rules = {
        {"开关", false, 0, C | kAllValueRows, 0},
        {"双掷", false, 0, C | kAllValueRows, 0},
        {"电灯", true, R | RV | K, V | RI, 0},
        {"温变电灯", true, R | RV | K, V | RI, 0},
        {"电铃", true, R | RV, C | V | K | RI, 0},
        {"电阻", true, R | K, C | V | RV | RI, 0},
        {"电阻箱", false, 0, C | V | K | RV | RI, 0},
        {"变阻器", true, R, C | V | K | RV | RI, 0},
        {"电动机", true, RV | RI, C | V | R | K, 0},
        {"流计单", true, R | RI, C | V | K | RV, 0},
        {"流表单", true, R | RI, V | K | RV, C},
        {"流表双", true, R, V | K | RV | RI, C},
        {"压表单", true, R | RV, V | K | RI, C},
        {"压表双", true, R, V | K | RV | RI, C},
        {"多用表", false, 0, C | kAllValueRows, 0},
        {"接线柱", false, 0, C | kAllValueRows, 0},
        {"二极管", false, 0, C | R | RV | RI, K},
        {"电阻测试", true, R, C | R | K, 0},
        {"电热烧瓶", false, 0, C | V | K | RV | RI, 0},
    };
    return rules;
}

// Linear search by kind text; null for any kind not listed, which panel_view_for turns into the
// "未知" view.
const LockRule* lock_rule_of(const std::string& kind) {
    for (const LockRule& r : lock_rules())
        if (kind == r.kind) return &r;
    return nullptr;
}

std::string meter_resistance(double r, const char* ideal_text, int& colour) {
    if (std::fabs(r) <= kTolerance) {
        colour = 0;
        return ideal_text;
    }
    colour = 255;
    return number_text(r);
}

// A lamp shows "断路" only for kLampBurnt, while a resistor shows it for state 1; both show "短路" for
// -1 and "正常" otherwise.
std::string lamp_state_text(int state) { return state == kLampBurnt ? "断路" : state == -1 ? "短路" : "正常"; }
std::string resistor_state_text(int state) { return state == 1 ? "断路" : state == -1 ? "短路" : "正常"; }

// Supply states: 0 is the high-energy battery, 1..4 are dry cells with the state as the count, and
// 5..7 are storage cells with state minus 4 as the count. For example, state 6 shows "蓄电池" with
// count 2.
void fill_supply(const Component& c, PanelView& v, int (*wired)(const std::string&)) {
    v.modes[kResistance] = ParamModeId::SupplyResistance;
    v.values[kResistance] = number_text(c.resistance);
    v.resistance_colour = c.resistance > kTolerance ? 255 : 0;
    v.values[kContact] = polarity_text(c.aux_state);
    v.captions[kContact] = "左侧极性(L)：";
    // Supplies have no ratings, so those two rows are always locked.
    v.disabled |= RV | RI;
    // Unlike other kinds, a supply is always asked whether it is wired, because it locks rows
    // while wired in every state.
    const bool is_wired = wired(c.id_name) != 0;
    if (is_wired) v.disabled |= rows_locked_while_wired(c);
    if (c.state == 0) {
        v.category = "高能电池";
        v.modes[kVoltage] = ParamModeId::SupplyVoltage;
        v.values[kVoltage] = number_text(c.emf_or_zero_angle);
        // The hidden high-energy battery locks both voltage and resistance. Hidden cells lock only
        // resistance, so the cell count stays editable.
        if (c.params_hidden) v.disabled |= V | R;
    } else if (c.state >= 1 && c.state <= 7) {
        const bool dry = c.state <= 4;
        v.category = dry ? "干电池" : "蓄电池";
        v.captions[kVoltage] = "节数(Ν)：";
        v.modes[kVoltage] = dry ? ParamModeId::DryCells : ParamModeId::StorageCells;
        if (!dry) v.captions[kContact] = "前方电极(F)：";
        v.values[kVoltage] = integer_text(dry ? c.state : c.state - 4);
        if (c.params_hidden) v.disabled |= R;
    } else {
        // A state no supply has (from a damaged file): say so rather than keep the last part's texts,
        // and leave only the category open, which sets a valid state.
        v.category = "未知";
        // Returns before the tick and the hidden texts, leaving only the category row enabled.
        v.disabled |= V;
        v.description = std::string();
        return;
    }
    v.shows_tick = c.params_hidden == 0;
    if (c.params_hidden) {
        // Only the high-energy battery's voltage is a hidden value; a cell count stays visible.
        if (c.state == 0) v.values[kVoltage] = "未知";
        v.values[kResistance] = "未知";
    }
}

}  // namespace

// Any kind other than the supply takes the wired mask of its table entry, and an unknown kind
// takes 0. For example, "流表单" locks only the category row while wired.
unsigned rows_locked_while_wired(const Component& c) {
    // A supply of cells also keeps its cell count while wired; the high-energy battery's voltage stays open.
    if (c.kind == "电源") return c.state >= 1 && c.state <= 7 ? C | V | K : C | K;
    const LockRule* rule = lock_rule_of(c.kind);
    return rule ? rule->wired : 0;
}

// Only 0 gives "┼"; every other value gives "─".
std::string polarity_text(int aux_state) { return aux_state == 0 ? "┼" : "─"; }

std::string diode_colour_name(double code) {
    static const char* const names[] = {"红色", "黄色", "蓝色"};
    for (int i = 0; i < 3; ++i)
        if (std::fabs(code - i) <= kTolerance) return names[i];
    return {};
}

// temperature_lamp_present == 1 locks the ordinary lamp's category; wired is called only for
// supplies and for kinds whose rule has a non-zero wired mask.
PanelView panel_view_for(const Component& c, int temperature_lamp_present, int (*wired)(const std::string&)) {
    PanelView v;
    for (size_t i = 0; i < v.captions.size(); ++i) v.captions[i] = kDefaultCaptions[i];
    v.modes = kDefaultModes;
    // Set before the kind branches; an unknown kind later overwrites it with an empty text.
    v.description = component_description(c.kind, c.state);

    if (c.kind == "电源") {
        fill_supply(c, v, wired);
        return v;
    }

    const std::string& k = c.kind;
    auto& val = v.values;
    if (k == "开关") { v.category = "开关"; val[kResistance] = "0"; }
    else if (k == "双掷") { v.category = "双掷开关"; val[kResistance] = "0"; }
    else if (k == "电灯" || k == "温变电灯") {
        // The temperature-dependent lamp keeps its cold resistance in power_temperature_or_angle,
        // the same field lamp_resistance picks in param_apply.
        v.category = k == "电灯" ? "常规电灯" : "变阻电灯";
        v.captions[kContact] = "元件状态(C)：";
        v.modes[kResistance] = k == "电灯" ? ParamModeId::LampResistance : ParamModeId::ColdResistance;
        v.modes[kContact] = ParamModeId::State;
        v.modes[kRatedVoltage] = ParamModeId::LampRatedVoltage;
        val[kResistance] = number_text(k == "电灯" ? c.resistance : c.power_temperature_or_angle);
        val[kContact] = lamp_state_text(c.state);
        val[kRatedVoltage] = number_text(c.rated_voltage_or_range);
    } else if (k == "电铃") {
        v.category = "内击式直流电铃";
        val[kResistance] = number_text(c.resistance);
        val[kRatedVoltage] = number_text(c.rated_voltage_or_range);
    } else if (k == "电阻") {
        v.category = "教学电阻";
        v.captions[kContact] = "元件状态(C)：";
        v.modes[kContact] = ParamModeId::State;
        val[kResistance] = number_text(c.resistance);
        val[kContact] = resistor_state_text(c.state);
    } else if (k == "电阻箱") {
        v.category = "电阻箱";
        // Clears the default Resistance mode inherited from kDefaultModes.
        v.modes[kResistance] = std::nullopt;
        val[kResistance] = number_text(c.resistance);
    } else if (k == "变阻器") {
        v.category = "变阻器";
        val[kResistance] = number_text(c.resistance);
        // The rheostat's contact position is its state, shown as an integer.
        val[kContact] = integer_text(c.state);
    } else if (k == "电动机") {
        v.category = "电动机";
        // The motor turns the rated-current row into a power row, edited through RatedPower.
        v.captions[kRatedCurrent] = "额定功率(W)：";
        v.modes[kRatedCurrent] = ParamModeId::RatedPower;
        val[kRatedVoltage] = number_text(c.rated_voltage_or_range);
        val[kRatedCurrent] = number_text(c.power_temperature_or_angle);
    } else if (k == "流计单" || k == "流表单" || k == "流表双") {
        v.category = k == "流计单" ? "灵敏电流计" : meter_category(k);
        v.modes[kResistance] = k == "流计单" ? ParamModeId::GalvanometerResistance : ParamModeId::AmmeterResistance;
        val[kResistance] = meter_resistance(c.resistance, "≈0", v.resistance_colour);
        val[kRatedCurrent] = number_text(c.rated_current_or_range);
    } else if (k == "压表单" || k == "压表双") {
        v.category = meter_category(k);
        v.modes[kResistance] = ParamModeId::VoltmeterResistance;
        val[kResistance] = meter_resistance(c.resistance, "∞", v.resistance_colour);
        val[kRatedVoltage] = number_text(c.rated_voltage_or_range);
    } else if (k == "多用表") { v.category = "多用表"; }
    else if (k == "二极管") {
        v.category = "发光二极管";
        v.captions[kVoltage] = "颜色(C)：";
        v.modes[kVoltage] = ParamModeId::DiodeColour;
        v.captions[kContact] = "左侧极性(L)：";
        val[kVoltage] = diode_colour_name(c.emf_or_zero_angle);
        val[kContact] = polarity_text(c.aux_state);
    } else if (k == "接线柱") { v.category = "接线柱"; }
    else if (k == "电阻测试") {
        v.category = "电阻测试台";
        v.captions[kVoltage] = "金属丝：";
        v.captions[kRatedVoltage] = "长度（cm)：";
        v.captions[kRatedCurrent] = "直径（mm)：";
        v.modes[kVoltage] = ParamModeId::WireMetal;
        v.modes[kRatedVoltage] = ParamModeId::WireLength;
        v.modes[kRatedCurrent] = ParamModeId::WireDiameter;
        // The metal is kept as a number in emf_or_zero_angle; length and diameter sit in the two
        // rating fields.
        val[kVoltage] = metal_name(metal_code(c.emf_or_zero_angle));
        val[kResistance] = six_decimal_text(c.resistance);
        val[kRatedVoltage] = number_text(c.rated_voltage_or_range);
        val[kRatedCurrent] = number_text(c.rated_current_or_range);
    } else if (k == "电热烧瓶") {
        v.category = "电热烧瓶";
        val[kResistance] = six_decimal_text(c.resistance);
    }

    const LockRule* rule = lock_rule_of(k);
    if (!rule) {
        // A kind the panel does not know: nothing to show and nothing to edit.
        v.category = "未知";
        v.disabled = kRowCategory | kAllValueRows;
        // No modes, so no row opens a dialog.
        v.modes = {};
        v.description = std::string();
        return v;
    }
    // Assigned rather than OR-ed: a non-supply view has no locks before this point.
    v.disabled = rule->always;
    if (k == "电灯" && temperature_lamp_present == 1) v.disabled |= kRowCategory;
    // For listed kinds, rows_locked_while_wired returns rule->wired, so this adds the table's
    // wired mask.
    if (rule->wired && wired(c.id_name)) v.disabled |= rows_locked_while_wired(c);
    if (rule->can_hide && c.params_hidden) {
        v.shows_tick = false;
        v.disabled |= rule->hidden;
        // Row index maps to bit 2 << row: voltage 2, resistance 4, contact 8, rated voltage 16,
        // rated current 32. For example, a hidden "电灯" (R|RV|K = 4|16|8) shows "未知" in rows 1, 3
        // and 2.
        for (int row = 0; row < 5; ++row)
            if (rule->hidden & (2u << row)) val[static_cast<size_t>(row)] = "未知";
    }
    return v;
}
