#include "diagram/symbols/symbol_selection.h"

#include <initializer_list>
#include <utility>

#include "model/names/terminal_name.h"

namespace {

const std::string kLeft = "左";
const std::string kRight = "右";

struct KindRow {
    SymbolKind kind;
    std::initializer_list<const char*> words;
    const char* unless = nullptr;  // a longer word that belongs to a later row
};

// Tested in this order; a UTF-8 prefix of whole characters matches exactly when the
// code-page-936 prefix does.
const KindRow kKindRows[] = {
    {SymbolKind::Supply, {"电源"}},
    {SymbolKind::Switch, {"开关"}},
    {SymbolKind::DoubleThrow, {"双掷"}},
    {SymbolKind::Lamp, {"电灯", "温变"}},
    {SymbolKind::Bell, {"电铃"}},
    {SymbolKind::Resistor, {"电阻"}, "电阻箱"},
    {SymbolKind::Resistor, {"电热烧瓶"}},
    {SymbolKind::ResistanceBox, {"电阻箱"}},
    {SymbolKind::Rheostat, {"变阻器"}},
    {SymbolKind::Motor, {"电动机"}},
    {SymbolKind::Galvanometer, {"电流计", "理想电流计"}},
    {SymbolKind::Ammeter, {"电流表", "理想电流表"}},
    {SymbolKind::Voltmeter, {"电压表", "理想电压表"}},
    {SymbolKind::Multimeter, {"多用表"}},
    {SymbolKind::Diode, {"二极管"}},
};

bool starts_with(const std::string& text, const char* word) { return text.rfind(word, 0) == 0; }

SymbolChoice labelled(int index, int offset = 0) { return {true, false, offset, index}; }

// Two pictures by the end mark: a for "∧", b for "∨".
int by_end(const std::string& end, int a, int b) {
    return end == terminal_mark::kUp ? a : end == terminal_mark::kDown ? b : -1;
}

bool open(int state) { return state == 0 || state == 2; }

// Picture of a two-way blade: open, one way when (S 1 and first) or (S 3 and not first), the other
// way when (S 1 and not first) or (S 3 and first); any other state none.
int blade(int state, bool first, int open_index) {
    if (open(state)) return open_index;
    if (state == 1) return first ? open_index + 1 : open_index + 2;
    if (state == 3) return first ? open_index + 2 : open_index + 1;
    return -1;
}

// As blade(), where "first" is a 0/1 value that must be exactly one of them.
int blade_by_bit(int state, int bit, int open_index) {
    if (open(state)) return open_index;
    if (bit != 0 && bit != 1) return -1;
    return blade(state, bit == 1, open_index);
}

// Open when the state is open, closed for any other state.
int open_or_closed(int state, int open_index) { return open(state) ? open_index : open_index + 1; }

SymbolChoice double_throw(const SymbolFacts& f) {
    switch (f.case_no) {
    case 0: {
        if (f.third_lead != 0 && f.third_lead != 1) return {};
        const int open_index = f.third_lead == 0 ? 4 : 7;
        int index = -1;
        if (open(f.state)) index = open_index;
        else if (f.orientation == kLeft || f.orientation == kRight) index = blade(f.state, f.orientation == kLeft, open_index);
        if (f.third_lead == 0) return {true, true, 0, index};
        return labelled(index, 10);
    }
    case 1: {
        const int index = open(f.state) ? 10 : f.state == 1 ? 11 : f.state == 3 ? 12 : -1;
        return labelled(index);
    }
    case 2: {
        const int open_index = by_end(f.end_mark, 13, 16);
        return labelled(open_index < 0 ? -1 : blade_by_bit(f.state, f.flag, open_index));
    }
    case 3: {
        const int open_index = by_end(f.end_mark, 19, 21);
        return labelled(open_index < 0 ? -1 : open_or_closed(f.state, open_index));
    }
    case 4:
        return labelled(blade_by_bit(f.state, f.flag, 4), 10);
    case 5: {
        // Second flag 0 turns the blade the way flag 1 does.
        const int open_index = by_end(f.end_mark, 23, 26);
        const int bit = f.second_flag == 0 ? 1 : f.second_flag == 1 ? 0 : -1;
        return labelled(open_index < 0 ? -1 : blade_by_bit(f.state, bit, open_index));
    }
    case 6:
        return labelled(open_or_closed(f.state, 29));
    default:
        return {};
    }
}

SymbolChoice rheostat(const SymbolFacts& f) {
    switch (f.case_no) {
    case 0:
        if (f.third_lead == 0) return labelled(35, 14);
        if (f.third_lead == 1) return labelled(36, 2);
        return {};
    case 1:
        return labelled(37);
    case 2:
        return labelled(by_end(f.end_mark, 38, 39));
    case 3:
        return labelled(by_end(f.end_mark, 40, 41));
    case 4:
        return labelled(35);
    case 5:
    case 6:
        return labelled(by_end(f.end_mark, 42, 43));
    default:
        return {};
    }
}

int multimeter(const SymbolFacts& f) {
    // Selector 0 is read from older drawings; the experiment area draws it as position 1.
    const int p = f.multimeter_state == 0 ? 1 : f.multimeter_state;
    if (p == 1) return by_end(f.end_mark, 51, 52);
    if (p >= 2 && p <= 6) return by_end(f.end_mark, 53, 54);
    if (p >= 7 && p <= 16) return by_end(f.end_mark, 49, 50);
    if (p >= 17 && p <= 20) return by_end(f.end_mark, 47, 48);
    return -1;
}

}  // namespace

SymbolKind symbol_kind_of(const std::string& name) {
    for (const KindRow& row : kKindRows) {
        if (row.unless && starts_with(name, row.unless)) continue;
        for (const char* word : row.words)
            if (starts_with(name, word)) return row.kind;
    }
    return SymbolKind::None;
}

SymbolChoice choose_symbol(const SymbolFacts& f) {
    switch (f.kind) {
    case SymbolKind::None:
        return {};
    case SymbolKind::Supply:
        return {false, false, 0, by_end(f.end_mark, 0, 1)};
    case SymbolKind::Switch:
        return labelled(f.state == 0 ? 2 : f.state == 1 ? 3 : -1);
    case SymbolKind::DoubleThrow:
        return double_throw(f);
    case SymbolKind::Lamp:
        return labelled(31);
    case SymbolKind::Bell:
        return labelled(32);
    case SymbolKind::Resistor:
        return labelled(33);
    case SymbolKind::ResistanceBox:
        return labelled(34);
    case SymbolKind::Rheostat:
        return rheostat(f);
    case SymbolKind::Motor:
        return labelled(44);
    case SymbolKind::Galvanometer:
        return labelled(by_end(f.end_mark, 45, 46));
    case SymbolKind::Ammeter:
        return labelled(by_end(f.end_mark, 47, 48));
    case SymbolKind::Voltmeter:
        return labelled(by_end(f.end_mark, 49, 50));
    case SymbolKind::Multimeter:
        return labelled(multimeter(f));
    case SymbolKind::Diode:
        if (f.diagram_source == Surface::ExperimentArea) return labelled(by_end(f.end_mark, 55, 56));
        if (f.diagram_source == Surface::Board) return labelled(by_end(f.end_mark, 57, 58));
        return labelled(-1);
    }
    return {};
}
