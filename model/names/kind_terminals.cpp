#include "model/names/kind_terminals.h"

namespace {

using Marks = std::span<const char* const>;

constexpr const char* kTwo[] = {"∧", "∨"};
constexpr const char* kPost[] = {"∧"};  // a terminal post joins the wires on its one screw
// The area's switch: the middle terminal "左∨" between "左∧" and "右∨".
constexpr const char* kAreaThrow[] = {"左∧", "左∨", "右∨"};
// The area's rheostat: coil ends "左∧" and "右∨", the slider bar's ends "左∨" and "右∧".
constexpr const char* kAreaRheostat[] = {"左∧", "左∨", "右∧", "右∨"};
// The board's switch and rheostat symbols: the outer ends "左∧" and "右∨", the common "右∧".
constexpr const char* kBoardThree[] = {"左∧", "右∧", "右∨"};

struct Row {
    std::string_view kind;
    Marks area;
    Marks board;
};

constexpr Row kRows[] = {
    {"电源", kTwo, kTwo},         {"开关", kTwo, kTwo},       {"双掷", kAreaThrow, kBoardThree},
    {"电灯", kTwo, kTwo},         {"温变电灯", kTwo, {}},     {"电铃", kTwo, kTwo},
    {"电阻", kTwo, kTwo},         {"电阻箱", kTwo, kTwo},     {"变阻器", kAreaRheostat, kBoardThree},
    {"电动机", kTwo, kTwo},       {"流表双", kTwo, kTwo},     {"流表单", kTwo, {}},
    {"流计单", kTwo, kTwo},       {"压表双", kTwo, kTwo},     {"压表单", kTwo, {}},
    {"二极管", kTwo, kTwo},       {"接线柱", kPost, {}},      {"多用表", kTwo, {}},
    {"电阻测试", kTwo, {}},       {"电热烧瓶", kTwo, {}},
};

}  // namespace

std::span<const char* const> kind_terminal_marks(std::string_view kind, Surface surface) {
    for (const Row& row : kRows)
        if (row.kind == kind) return surface == Surface::Board ? row.board : row.area;
    return {};
}
