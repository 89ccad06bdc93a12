/*
 * Builds the kind table once on first use, fills each row's list of points, and indexes the rows
 * by kind text. A lookup goes through a hash map to that kind's rows, then scans them in table
 * order for the first whose inclusive state range holds the state. find_kind_rows gives the rows
 * of one kind, row_for_state picks among them, and find_kind_row chains the two.
 */
#include "solver/kind_table.h"

#include <span>
#include <string_view>
#include <unordered_map>

#include "model/names/kind_terminals.h"

namespace {

// These bounds make a range open on that side, so a row from kAny0 to kAny1 matches every state
// and must follow the narrower rows of its kind. For the rows (7,7), (kAny0,-1) and (kAny0,kAny1),
// state 7 takes the first, state -3 the second and state 2 the third.
constexpr int kAny0 = INT_MIN;
constexpr int kAny1 = INT_MAX;
using R = ElementRole;

// The function-local static is built once, on the first call, and lives for the whole program, so
// the pointers that find_kind_rows keeps into it stay valid.
const std::vector<KindRow>& table() {
    static const std::vector<KindRow> rows = [] {
        std::vector<KindRow> out = {
            {"电源", kAny0, kAny1, {{R::Supply, "∧", "∨"}}},
            {"开关", 0, 0, {}},
            {"开关", kAny0, kAny1, {{R::Link, "∧", "∨"}}},
            // The middle terminal is "左∨"; position 1 joins it to the left, 3 to the right.
            {"双掷", 1, 1, {{R::Link, "左∨", "左∧"}}},
            {"双掷", 3, 3, {{R::Link, "左∨", "右∨"}}},
            {"双掷", kAny0, kAny1, {}},
            {"电灯", 7, 7, {}},
            {"电灯", kAny0, -1, {{R::Link, "∧", "∨"}}},
            {"电灯", kAny0, kAny1, {{R::Lamp, "∧", "∨"}}},
            {"温变电灯", 7, 7, {}},
            {"温变电灯", kAny0, -1, {{R::Link, "∧", "∨"}}},
            {"温变电灯", kAny0, kAny1, {{R::Lamp, "∧", "∨"}}},
            {"电铃", kAny0, kAny1, {{R::Resistor, "∧", "∨"}}},
            {"电阻", 1, kAny1, {}},
            {"电阻", kAny0, -1, {{R::Link, "∧", "∨"}}},
            {"电阻", kAny0, kAny1, {{R::Resistor, "∧", "∨"}}},
            {"电阻箱", kAny0, kAny1, {{R::Resistor, "∧", "∨"}}},
            // Coil ends "左∧" and "右∨"; the bar ends "左∨" and "右∧" meet the coil at the slider.
            {"变阻器", kAny0, kAny1,
             {{R::RheostatFirst, "左∧", kSliderPoint},
              {R::RheostatSecond, kSliderPoint, "右∨"},
              {R::Link, "左∨", kSliderPoint},
              {R::Link, "右∧", kSliderPoint}},
             {kSliderPoint}},
            {"电动机", kAny0, kAny1, {{R::Resistor, "∧", "∨"}}},
            {"流表双", kAny0, kAny1, {{R::Ammeter, "∧", "∨"}}},
            {"流表单", kAny0, kAny1, {{R::Ammeter, "∧", "∨"}}},
            {"流计单", kAny0, kAny1, {{R::Ammeter, "∧", "∨"}}},
            {"压表双", kAny0, kAny1, {{R::Voltmeter, "∧", "∨"}}},
            {"压表单", kAny0, kAny1, {{R::Voltmeter, "∧", "∨"}}},
            {"二极管", kAny0, kAny1, {{R::Diode, "∧", "∨"}}},
            {"接线柱", kAny0, kAny1, {}},
            {"多用表", kAny0, kAny1, {{R::Multimeter, "∧", "∨"}}},
            {"电阻测试", kAny0, kAny1, {{R::Resistor, "∧", "∨"}}},
            {"电热烧瓶", kAny0, kAny1, {{R::Resistor, "∧", "∨"}}},
        };
        // A row's points: the kind's terminals on the experiment area, the ones wires can join,
        // then the points inside it.
        for (KindRow& row : out) {
            // The inner points go after the marks, so every point a wire can reach keeps the same
            // index it has among the kind's marks.
            const std::span<const char* const> marks = kind_terminal_marks(row.kind, Surface::ExperimentArea);
            row.terminals.assign(marks.begin(), marks.end());
            row.terminals.insert(row.terminals.end(), row.inner.begin(), row.inner.end());
        }
        return out;
    }();
    return rows;
}

}  // namespace

const KindRows* find_kind_rows(const std::string& kind) {
    // The keys are views of the rows' kind literals, which live for the whole program. push_back
    // keeps table order within each kind, so the first-match rule still holds even if rows of one
    // kind were not adjacent.
    static const auto by_kind = [] {
        std::unordered_map<std::string_view, KindRows> map;
        for (const KindRow& row : table()) map[row.kind].push_back(&row);
        return map;
    }();
    const auto found = by_kind.find(kind);
    return found == by_kind.end() ? nullptr : &found->second;
}

// Both a null list and a state outside every row's range give nullptr.
const KindRow* row_for_state(const KindRows* rows, int state) {
    if (!rows) return nullptr;
    for (const KindRow* row : *rows)
        if (state >= row->state_from && state <= row->state_to) return row;
    return nullptr;
}

const KindRow* find_kind_row(const std::string& kind, int state) { return row_for_state(find_kind_rows(kind), state); }
