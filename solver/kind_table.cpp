#include "solver/kind_table.h"

#include <string_view>
#include <unordered_map>

namespace {

constexpr int kAny0 = INT_MIN;
constexpr int kAny1 = INT_MAX;
using R = ElementRole;

const std::vector<const char*> kTwo = {"∧", "∨"};
const std::vector<const char*> kThrow = {"左∧", "左∨", "右∨"};
const std::vector<const char*> kRheostat = {"左∧", "左∨", "右∧", "右∨", kSliderPoint};

const std::vector<KindRow>& table() {
    static const std::vector<KindRow> rows = {
        {"电源", kAny0, kAny1, kTwo, {{R::Supply, "∧", "∨"}}},
        {"开关", 0, 0, kTwo, {}},
        {"开关", kAny0, kAny1, kTwo, {{R::Link, "∧", "∨"}}},
        // The middle terminal is "左∨"; position 1 joins it to the left, 3 to the right.
        {"双掷", 1, 1, kThrow, {{R::Link, "左∨", "左∧"}}},
        {"双掷", 3, 3, kThrow, {{R::Link, "左∨", "右∨"}}},
        {"双掷", kAny0, kAny1, kThrow, {}},
        {"电灯", 7, 7, kTwo, {}},
        {"电灯", kAny0, -1, kTwo, {{R::Link, "∧", "∨"}}},
        {"电灯", kAny0, kAny1, kTwo, {{R::Lamp, "∧", "∨"}}},
        {"温变电灯", 7, 7, kTwo, {}},
        {"温变电灯", kAny0, -1, kTwo, {{R::Link, "∧", "∨"}}},
        {"温变电灯", kAny0, kAny1, kTwo, {{R::Lamp, "∧", "∨"}}},
        {"电铃", kAny0, kAny1, kTwo, {{R::Resistor, "∧", "∨"}}},
        {"电阻", 1, kAny1, kTwo, {}},
        {"电阻", kAny0, -1, kTwo, {{R::Link, "∧", "∨"}}},
        {"电阻", kAny0, kAny1, kTwo, {{R::Resistor, "∧", "∨"}}},
        {"电阻箱", kAny0, kAny1, kTwo, {{R::Resistor, "∧", "∨"}}},
        // Coil ends "左∧" and "右∨"; the bar ends "左∨" and "右∧" meet the coil at the slider.
        {"变阻器", kAny0, kAny1, kRheostat,
         {{R::RheostatFirst, "左∧", kSliderPoint},
          {R::RheostatSecond, kSliderPoint, "右∨"},
          {R::Link, "左∨", kSliderPoint},
          {R::Link, "右∧", kSliderPoint}}},
        {"电动机", kAny0, kAny1, kTwo, {{R::Resistor, "∧", "∨"}}},
        {"流表双", kAny0, kAny1, kTwo, {{R::Ammeter, "∧", "∨"}}},
        {"流表单", kAny0, kAny1, kTwo, {{R::Ammeter, "∧", "∨"}}},
        {"流计单", kAny0, kAny1, kTwo, {{R::Ammeter, "∧", "∨"}}},
        {"压表双", kAny0, kAny1, kTwo, {{R::Voltmeter, "∧", "∨"}}},
        {"压表单", kAny0, kAny1, kTwo, {{R::Voltmeter, "∧", "∨"}}},
        {"二极管", kAny0, kAny1, kTwo, {{R::Diode, "∧", "∨"}}},
        {"接线柱", kAny0, kAny1, {"∧"}, {}},
        {"多用表", kAny0, kAny1, kTwo, {{R::Multimeter, "∧", "∨"}}},
        {"电阻测试", kAny0, kAny1, kTwo, {{R::Resistor, "∧", "∨"}}},
        {"电热烧瓶", kAny0, kAny1, kTwo, {{R::Resistor, "∧", "∨"}}},
    };
    return rows;
}

}  // namespace

const KindRows* find_kind_rows(const std::string& kind) {
    static const auto by_kind = [] {
        std::unordered_map<std::string_view, KindRows> map;
        for (const KindRow& row : table()) map[row.kind].push_back(&row);
        return map;
    }();
    const auto found = by_kind.find(kind);
    return found == by_kind.end() ? nullptr : &found->second;
}

const KindRow* row_for_state(const KindRows* rows, int state) {
    if (!rows) return nullptr;
    for (const KindRow* row : *rows)
        if (state >= row->state_from && state <= row->state_to) return row;
    return nullptr;
}

const KindRow* find_kind_row(const std::string& kind, int state) { return row_for_state(find_kind_rows(kind), state); }
