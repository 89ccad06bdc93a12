/*
 * Builds the table of parameter modes once. mode_row gives each ParamModeId its caption, layout,
 * prompt, apply step, the Component field it writes, its common-value lists and its zero and bound
 * rules. param_modes caches all rows in id order, so param_mode can index them by id. Common
 * values come in lists tagged by the kinds they serve. param_common_values returns the first list
 * whose kinds include the component's kind, and a list with no kinds serves every kind, so a
 * kind-specific list must come before the general one. The dialog fills its list from these
 * values, and the apply step finds the picked one by the same index through param_common_value.
 */
#include "panel/param_modes.h"

#include "model/meter_ranges.h"
#include "panel/panel_view.h"
#include "panel/resistance_bench.h"

namespace {

// The prompt shared by the list-and-entry and meter modes.
constexpr const char* kChoose = "请选择或输入参数值：";

using L = ParamLayout;
using S = ParamStep;
using Z = TypedZero;

// The metals and the diode colours are listed under the names the panel shows for their codes.
std::vector<CommonValue> named_codes(std::string (*name)(int), int first) {
    // Codes run upward from `first` until the name function returns an empty string, which ends
    // the list. Each value is its code as a double; metals start at code 1, diode colours at 0.
    std::vector<CommonValue> values;
    for (int code = first; !name(code).empty(); ++code) values.push_back({name(code), static_cast<double>(code)});
    return values;
}

// Adapts diode_colour_name to the plain function-pointer type named_codes takes.
std::string diode_colour(int code) { return diode_colour_name(code); }

// The fields the modes write.
constexpr auto kEmfField = &Component::emf_or_zero_angle;
// Each mode writes through one of these member pointers; the comments name the fields one pointer
// serves for more than one kind.
constexpr auto kResistanceField = &Component::resistance;
constexpr auto kRatedVoltageField = &Component::rated_voltage_or_range;  // also the bench's wire length
constexpr auto kRatedCurrentField = &Component::rated_current_or_range;  // also the bench's wire diameter
constexpr auto kPowerField = &Component::power_temperature_or_angle;     // also a lamp's cold resistance

// The category lists; a meter's list names its two forms as the switch between them does.
std::vector<CommonList> category_lists() {
    // Item order matters: apply_category_change reads the picked text, and the supply's state
    // ranges decide whether a pick changes it.
    std::vector<CommonList> lists = {{{"电源"}, {{"干电池"}, {"蓄电池"}, {"高能电池"}}}};
    for (const char* meter : {"流表单", "压表单"}) {
        const MeterForms& f = *meter_forms(meter);
        // One list serves both forms of a meter, so both show the same two entries. Picking the
        // entry naming the form the meter lacks is what switches it.
        lists.push_back({{f.single_kind, f.double_kind}, {{f.double_category}, {f.single_category}}});
    }
    // The lamp list; "变阻电灯" switches only while no temperature lamp exists.
    lists.push_back({{"电灯", "温变电灯"}, {{"常规电灯"}, {"变阻电灯"}}});
    return lists;
}

// The row of each mode. The switch names every mode, so the compiler reports one left out.
ParamMode mode_row(ParamModeId id) {
    using M = ParamModeId;
    // Shared by the three lamp-rating modes; each entry pairs a resistance (8 or 12) with a rated
    // voltage (2.5 or 3.8), as its text shows.
    const std::vector<CommonList> lamp_ratings = {{{}, {{"2.5V  8Ω", 8, 2.5}, {"3.8V  12Ω", 12, 3.8}}}};
    // The ideal caption shown on the meter's common radio and the text that means the ideal value.
    const IdealValue near_zero{"约等于零", "≈0"};
    switch (id) {
    case M::SupplyVoltage:
        return {.caption = "修改电源电压", .layout = L::Entry, .prompt = "请输入参数值：", .field = kEmfField,
                .typed_box = ctl::电压编辑框, .zero = Z::Refused};
    case M::DryCells:
        return {.caption = "修改干电池数", .layout = L::List, .prompt = "请选择干电池节数：", .step = S::Cells,
                .field = kEmfField,
                .common = {{{},
                            {{.text = "1节", .value = 1.5, .state = 1},
                             {.text = "2节", .value = 3.0, .state = 2},
                             {.text = "3节", .value = 4.5, .state = 3},
                             {.text = "4节", .value = 6.0, .state = 4}}}}};
    case M::StorageCells:
        return {.caption = "修改蓄电池数", .layout = L::List, .prompt = "请选择蓄电池节数：", .step = S::Cells,
                .field = kEmfField,
                .common = {{{},
                            {{.text = "1节", .value = 2.0, .state = 5},
                             {.text = "2节", .value = 4.0, .state = 6},
                             {.text = "3节", .value = 6.0, .state = 7}}}}};
    case M::DiodeColour:
        return {.caption = "修改二极管颜色", .layout = L::List, .prompt = "请任选一种颜色：", .step = S::Choice,
                .field = kEmfField, .common = {{{}, named_codes(diode_colour, 0)}}};
    case M::WireMetal:
        return {.caption = "修改金属丝类别", .layout = L::List, .prompt = "请选择一种金属丝：", .step = S::Metal,
                .field = kEmfField, .common = {{{}, named_codes(metal_name, 1)}}};
    case M::LampRatedVoltage:
        return {.caption = "修改电灯额定电压", .layout = L::ListAndEntry, .prompt = kChoose, .step = S::LampRating,
                .field = kRatedVoltageField, .common = lamp_ratings, .typed_box = ctl::额压编辑框, .zero = Z::Refused};
    case M::RatedVoltage:
        // The voltmeter's own ranges come first, since the general list after it would otherwise
        // serve every kind.
        return {.caption = "修改额定电压", .layout = L::ListAndEntry, .prompt = kChoose, .field = kRatedVoltageField,
                .common = {{{"压表单"}, {{"10V ", 10}, {"15V", 15}, {"30V ", 30}, {"60V ", 60}, {"300V", 300}}},
                           {{}, {{"1.5V", 1.5}, {"3.0V ", 3}, {"4.5V", 4.5}, {"6.0V ", 6}, {"10V ", 10}}}},
                .typed_box = ctl::额压编辑框, .zero = Z::Refused};
    case M::WireLength:
        // Zero is taken for the length but refused for the diameter below; both get an upper bound
        // with its own message.
        return {.caption = "修改金属丝长度", .layout = L::Entry, .prompt = "请输入0～82.4之间数值：",
                .step = S::WireLength, .field = kRatedVoltageField, .zero = Z::Taken, .upper_bound = 82.4,
                .too_large = kLengthMessage};
    case M::RatedCurrent:
        return {.caption = "修改额定电流", .layout = L::ListAndEntry, .prompt = kChoose, .field = kRatedCurrentField,
                .common = {{{}, {{"0.003A", 0.003}, {"1A", 1}, {"3A", 3}, {"6A", 6}, {"10A", 10}}}},
                .typed_box = ctl::额流编辑框, .zero = Z::Refused};
    case M::RatedPower:
        return {.caption = "修改额定功率", .layout = L::ListAndEntry, .prompt = kChoose, .step = S::Power,
                .field = kPowerField, .common = {{{}, {{"1W", 1}, {"2W", 2}, {"3W", 3}, {"5W", 5}, {"10W", 10}}}},
                .typed_box = ctl::额流编辑框, .zero = Z::Refused};
    case M::WireDiameter:
        return {.caption = "修改金属丝直径", .layout = L::Entry, .prompt = "请输入0.001～3之间数值：",
                .step = S::WireDiameter, .field = kRatedCurrentField, .zero = Z::Refused, .upper_bound = 3.0,
                .too_large = kDiameterMessage};
    case M::GalvanometerResistance:
        return {.caption = "修改电流计内阻", .layout = L::Meter, .prompt = kChoose, .step = S::MeterResistance,
                .field = kResistanceField, .typed_box = ctl::电阻值编辑框, .zero = Z::Taken, .ideal = near_zero};
    case M::AmmeterResistance:
        return {.caption = "修改电流表内阻", .layout = L::Meter, .prompt = kChoose, .step = S::MeterResistance,
                .field = kResistanceField, .typed_box = ctl::电阻值编辑框, .zero = Z::Taken, .ideal = near_zero};
    case M::VoltmeterResistance:
        return {.caption = "修改电压表内阻", .layout = L::Meter, .prompt = kChoose, .step = S::MeterResistance,
                .field = kResistanceField, .typed_box = ctl::电阻值编辑框, .zero = Z::Refused,
                .ideal = {"无穷大", "∞", true}};
    case M::SupplyResistance:
        return {.caption = "修改电源内阻", .layout = L::ListAndEntry, .prompt = kChoose, .step = S::SupplyResistance,
                .field = kResistanceField, .common = {{{}, {{"0Ω", 0}, {"1Ω", 1}, {"2Ω", 2}, {"5Ω", 5}, {"10Ω", 10}}}},
                .typed_box = ctl::电阻值编辑框, .zero = Z::Taken, .ideal = {nullptr, "0"}};
    case M::ColdResistance:
        return {.caption = "修改常温阻值", .layout = L::ListAndEntry, .prompt = kChoose, .step = S::LampRating,
                .field = kPowerField, .common = lamp_ratings, .typed_box = ctl::电阻值编辑框, .zero = Z::Refused};
    case M::LampResistance:
        return {.caption = "修改电灯阻值", .layout = L::ListAndEntry, .prompt = kChoose, .step = S::LampRating,
                .field = kResistanceField, .common = lamp_ratings, .typed_box = ctl::电阻值编辑框, .zero = Z::Refused};
    case M::Resistance:
        // The rheostat list is first, so a rheostat gets the larger values and every other kind
        // the general list.
        return {.caption = "修改电阻值", .layout = L::ListAndEntry, .prompt = kChoose, .field = kResistanceField,
                .common = {{{"变阻器"}, {{"10Ω", 10}, {"20Ω", 20}, {"50Ω", 50}, {"100Ω", 100}, {"200Ω", 200}}},
                           {{}, {{"1Ω", 1}, {"2Ω", 2}, {"5Ω", 5}, {"10Ω", 10}, {"20Ω", 20}}}},
                .typed_box = ctl::电阻值编辑框, .zero = Z::Refused};
    // What a state or a category means depends on the kind: param_apply_changes.cpp.
    case M::State:
        // Items 0, 1 and 2 are the indices apply_state_change maps to states for each kind.
        return {.caption = "修改元件状态", .layout = L::List, .prompt = "请选择一种状态：", .step = S::State,
                .common = {{{}, {{"正常"}, {"断路"}, {"短路"}}}}};
    case M::Category:
        return {.caption = "修改元件类别", .layout = L::List, .prompt = "请选择一种元件类别：", .step = S::Category,
                .common = category_lists()};
    case M::Name:
        return {.caption = "修改元件名称", .layout = L::Entry, .prompt = "请输入元件新名称：", .step = S::Name};
    case M::BoardName:
        // Same layout and step as Name; the apply step tells the two apart by the mode id.
        return {.caption = "修改手绘元件名称", .layout = L::Entry, .prompt = "请输入元件新名称：", .step = S::Name};
    }
    // Every mode returns from its case, so this empty row is never built.
    return {};  // not reached: every mode has its case
}

bool serves(const CommonList& list, const std::string& kind) {
    // A list with no kinds serves every kind.
    if (list.kinds.empty()) return true;
    for (const std::string& k : list.kinds)
        if (k == kind) return true;
    return false;
}

}  // namespace

const std::vector<ParamMode>& param_modes() {
    // The rows are built once, on the first call; C++11 makes that static initialisation run only
    // once even across threads.
    static const std::vector<ParamMode> modes = [] {
        std::vector<ParamMode> rows;
        // The index equals the id only while the ParamModeId values run from 0 to kParamModeCount
        // − 1 in order.
        for (size_t i = 0; i < kParamModeCount; ++i) rows.push_back(mode_row(static_cast<ParamModeId>(i)));
        return rows;
    }();
    return modes;
}

const ParamMode& param_mode(ParamModeId id) { return param_modes()[static_cast<size_t>(id)]; }

const std::vector<CommonValue>& param_common_values(const ParamMode& row, const std::string& kind) {
    // A shared empty vector, returned by reference when no list serves the kind, for a mode with
    // no common values.
    static const std::vector<CommonValue> none;
    for (const CommonList& list : row.common)
        if (serves(list, kind)) return list.values;
    return none;
}

const CommonValue* param_common_value(const ParamMode& row, const std::string& kind, int item) {
    const std::vector<CommonValue>& values = param_common_values(row, kind);
    // An unpicked list (item -1) or an index past the end gives nullptr.
    if (item < 0 || item >= static_cast<int>(values.size())) return nullptr;
    return &values[static_cast<size_t>(item)];
}

// Every step but Name takes a decimal entry, so only the two name modes get no validator.
bool param_entry_is_decimal(const ParamMode& row) { return row.step != ParamStep::Name; }

const char* param_common_radio_caption(const ParamMode& row) {
    // Modes without an ideal caption show the default "常用规格".
    return row.ideal.caption ? row.ideal.caption : "常用规格";
}
