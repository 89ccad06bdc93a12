#include "model/kinds.h"

#include <array>
#include <charconv>

namespace {

constexpr unsigned kBoth = kOnArea | kOnBoard;
constexpr ValueRange kZero{0, 0};
constexpr ValueRange kFlag{0, 1};
// The area code a part was made with (or the one of the kind it was converted from); the motor
// steps through its animation frames 16-19 there and draws any other value as frame 16.
constexpr ValueRange kAreaCode{0, 127};
// Clip positions of the resistance-wire bench, in pixels from its left edge.
constexpr ValueRange kBenchClip{0, 525};
constexpr ValueRange kNoShape{1, 0};

constexpr std::array<KindInfo, 20> kKinds = {{
    // kind, id word, ideal, slot, box on, made on, one only on, state, aux, area frame, board symbol codes,
    // label letters, area code and board code of a new record
    {"电源", "电源", false, 0, kBoth, kBoth, kBoth, {0, 7}, kFlag, kAreaCode, {1, 4}, kNoShape, "", 28, 1},  // 0 battery, 1-4 dry cells, 5-7 accumulators
    {"开关", "开关", false, 1, kBoth, kBoth, 0, {0, 1}, kZero, kAreaCode, {5, 8}, kNoShape, "S", 3, 5},
    {"电灯", "电灯", false, 2, kBoth, kBoth, 0, {-1, kLampBurnt}, kZero, kAreaCode, {21, 22}, kNoShape, "L", 5, 21},
    {"电阻", "电阻", false, 3, kBoth, kBoth, 0, {-1, 1}, kZero, kAreaCode, {25, 26}, kNoShape, "R", 13, 25},
    {"变阻器", "变阻器", false, 4, kBoth, kBoth, 0, {0, 100}, kFlag, kAreaCode, {29, 32}, {51, 58}, "R", 14, 29},  // slider at 0-100 %
    {"电动机", "电动机", false, 5, kBoth, kBoth, 0, kZero, kZero, kAreaCode, {33, 34}, kNoShape, "M", 16, 33},
    {"流表双", "电流表", true, 6, kBoth, kBoth, 0, {0, 2}, kFlag, kAreaCode, {39, 42}, kNoShape, "A", 23, 39},  // range terminal in use
    {"压表双", "电压表", true, 7, kBoth, kBoth, 0, {0, 2}, kFlag, kAreaCode, {43, 46}, kNoShape, "V", 24, 43},
    {"流计单", "电流计", true, 8, kBoth, kBoth, 0, kZero, kFlag, kAreaCode, {35, 38}, kNoShape, "G", 20, 35},
    {"电阻箱", "电阻箱", false, 9, kBoth, kBoth, 0, kZero, kZero, kAreaCode, {27, 28}, kNoShape, "R", 33, 27},
    {"多用表", "多用表", false, 10, kOnArea, kOnArea, kOnArea, {0, 20}, kFlag, kAreaCode, kNoShape, kNoShape, "", 0, 0},  // selector position 1-20
    {"双掷", "双掷开关", false, 11, kBoth, kBoth, 0, {0, 3}, kZero, kAreaCode, {9, 20}, kNoShape, "S", 35, 9},
    {"电铃", "电铃", false, 12, kBoth, kBoth, 0, kZero, kZero, kAreaCode, {23, 24}, kNoShape, "HA", 39, 23},
    {"二极管", "二极管", false, 13, kBoth, kBoth, kOnArea, kZero, kFlag, kAreaCode, {47, 50}, kNoShape, "D", 40, 47},
    {"接线柱", "接线柱", false, 14, kOnArea, kOnArea, 0, kZero, kZero, kAreaCode, kNoShape, kNoShape, "", 0, 0},
    {"温变电灯", "温变电灯", false, 15, kOnArea, kOnArea, kOnArea, {-1, kLampBurnt}, kZero, kAreaCode, kNoShape, kNoShape, "L", 61, 21},
    {"电阻测试", "电阻测试", false, 16, kOnArea, kOnArea, 0, kBenchClip, kBenchClip, kAreaCode, kNoShape, kNoShape, "R", 63, 0},
    {"电热烧瓶", "电热烧瓶", false, 17, kOnArea, kOnArea, 0, kZero, kFlag, kAreaCode, kNoShape, kNoShape, "R", 70, 0},  // aux: thermometer callout
    // Made from a double-range meter by a double click or the category dialog; the identifier
    // keeps its word, so the number still counts in the double-range meter's slot.
    {"流表单", "电流表", true, 6, 0, kOnArea, 0, kZero, kFlag, kAreaCode, kNoShape, kNoShape, "A", 0, 0},
    {"压表单", "电压表", true, 7, 0, kOnArea, 0, kZero, kFlag, kAreaCode, kNoShape, kNoShape, "V", 0, 0},
}};

constexpr std::string_view kIdealPrefix = "理想";

}  // namespace

std::span<const KindInfo> all_kinds() { return kKinds; }

const KindInfo* find_kind(std::string_view kind) {
    for (const KindInfo& k : kKinds)
        if (kind == k.kind) return &k;
    return nullptr;
}

int identifier_number(std::string_view id_name, const KindInfo& kind) {
    if (kind.new_ideal && id_name.starts_with(kIdealPrefix)) id_name.remove_prefix(kIdealPrefix.size());
    if (!id_name.starts_with(kind.id_word)) return 0;
    const std::string_view digits = id_name.substr(std::string_view(kind.id_word).size());
    // Seven digits hold the bound; a longer run is no number of ours and no overflow either.
    if (digits.empty() || digits.size() > 7 || digits.front() < '1' || digits.front() > '9') return 0;
    int number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec != std::errc() || end != digits.data() + digits.size() || number > kMaxRunningNumber) return 0;
    return number;
}

std::string new_identifier(const KindInfo& kind, int number) {
    return std::string(kind.new_ideal ? kIdealPrefix : "") + kind.id_word + std::to_string(number);
}

bool running_numbers_left(int counter, int n) { return counter <= kMaxRunningNumber - n; }

bool take_running_number(int& counter) {
    if (!running_numbers_left(counter)) return false;
    ++counter;
    return true;
}

bool identifier_in_use(const std::vector<Component>& parts, std::string_view id_name, const Component* except) {
    for (const Component& c : parts)
        if (&c != except && c.id_name == id_name) return true;
    return false;
}

bool take_free_identifier_number(const KindInfo& kind, const std::vector<Component>& parts, int& counter) {
    int next = counter;
    do {
        if (!take_running_number(next)) return false;
    } while (identifier_in_use(parts, new_identifier(kind, next)));
    counter = next;
    return true;
}

std::string numbers_used_up_message(std::string_view what) {
    const std::string w(what);
    return w + "的编号已经用到上限" + std::to_string(kMaxRunningNumber) + "，无法再添加新的" + w + "。";
}
