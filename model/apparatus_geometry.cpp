/*
 * Builds the apparatus geometry table once, on first use, and answers lookups against it. A row is
 * found by kind, state and aux_state, with kAny as a wildcard, and the first matching row wins.
 * Terminal places are copied from the row with the bench's clip shifts applied. Hit tests add the
 * component origin and kTolerance, and the anchor lookup uses a double-range meter's state to pick
 * a slot. Placement hot spots live in a separate array.
 */
#include "model/apparatus_geometry.h"

#include <cmath>

#include "model/names/circuit_numbers.h"

namespace {

// Used as the open side of a box, so that the diagonal cut and the remaining sides bound the
// region.
constexpr int kFar = 100000;  // "no bound" side of a slanted terminal region

using T = TerminalGeometry;
using D = DiagonalCut;
using C = ClipFollow;

// A terminal with no diagonal cut and no clip to follow; slot stays -1 unless a double-range meter
// passes one.
T term(const char* mark, int x1, int x2, int y1, int y2, int ax, int ay, int slot = -1) {
    return T{mark, {x1, x2, y1, y2}, {ax, ay}, slot, D::kNone, 0, C::kNone};
}

// Each cell is 72 px wide, so the terminals are centred on x 0 and x 72n; for n = 3 the right box
// is 196..236 with its anchor at (216, 17).
std::vector<T> dry_cell_terminals(int n, const char* left, const char* right) {
    return {term(left, -20, 20, -3, 37, 0, 17), term(right, 72 * n - 20, 72 * n + 20, -3, 37, 72 * n, 17)};
}

// Order matters because apparatus_geometry returns the first match: each state's rows for aux 0
// and 1 must come before its kAny row, which only catches the remaining aux values.
std::vector<ApparatusGeometry> build_table() {
    std::vector<ApparatusGeometry> rows;
    // Positional order: kind, state, aux_state, width, height, body_w, body_t, body_h, terminals.
    auto add = [&](const char* kind, int state, int aux, int w, int h, int bw, int bt, int bh,
                   std::vector<T> terminals) {
        rows.push_back(ApparatusGeometry{kind, state, aux, w, h, bw, bt, bh, std::move(terminals)});
    };

    // Supply: the high-energy battery, one to four dry cells, one to three accumulators.
    // aux_state swaps the poles.
    add("电源", 0, 0, 76, 111, 75, 0, 110,
        {term("∧", 1, 37, -15, 25, 21, 5), term("∨", 38, 74, -15, 25, 54, 5)});
    // Any aux_state other than 0 reaches this row, so any nonzero value swaps the poles.
    add("电源", 0, kAny, 76, 111, 75, 0, 110,
        {term("∨", 1, 37, -15, 25, 21, 5), term("∧", 38, 74, -15, 25, 54, 5)});
    // State n shows n dry cells; for n = 2 the picture is 145 wide and the body 144.
    for (int n = 1; n <= 4; ++n) {
        add("电源", n, 0, 72 * n + 1, 35, 72 * n, 0, 34, dry_cell_terminals(n, "∧", "∨"));
        add("电源", n, kAny, 72 * n + 1, 35, 72 * n, 0, 34, dry_cell_terminals(n, "∨", "∧"));
    }
    add("电源", 5, 0, 151, 201, 150, 30, 200,
        {term("∧", 95, 135, 40, 80, 115, 60), term("∨", 18, 58, 28, 68, 38, 48)});
    add("电源", 5, 1, 151, 201, 150, 30, 200,
        {term("∧", 19, 59, 31, 71, 39, 51), term("∨", 96, 136, 43, 63, 116, 63)});
    // Other aux values for state 5 reach this empty list, so the supply has no terminals.
    add("电源", 5, kAny, 151, 201, 150, 30, 200, {});
    // With k = 80, the "∧" region is x >= 96, y <= 80 and b >= a - 80; for example (120, 50)
    // passes because 50 >= 40.
    add("电源", 6, 0, 172, 201, 171, 20, 200,
        {T{"∧", {96, kFar, -kFar, 80}, {116, 60}, -1, D::kBelowOrOn, 80, C::kNone},
         T{"∨", {-kFar, 158, 27, kFar}, {138, 47}, -1, D::kAbove, 80, C::kNone}});
    add("电源", 6, 1, 172, 201, 171, 20, 200,
        {T{"∧", {-kFar, 157, 29, kFar}, {137, 49}, -1, D::kAbove, 77, C::kNone},
         T{"∨", {98, kFar, -kFar, 84}, {116, 64}, -1, D::kBelowOrOn, 77, C::kNone}});
    add("电源", 6, kAny, 172, 201, 171, 20, 200, {});
    add("电源", 7, 0, 201, 201, 200, 0, 200,
        {term("∧", 95, 135, 40, 80, 115, 60), term("∨", 64, 104, 1, 41, 84, 21)});
    add("电源", 7, 1, 201, 201, 200, 0, 200,
        {term("∧", 65, 105, 3, 43, 85, 23), term("∨", 95, 135, 43, 83, 115, 63)});
    add("电源", 7, kAny, 201, 201, 200, 0, 200, {});

    // Both fields are kAny, so a single geometry serves every switch state.
    add("开关", kAny, kAny, 154, 81, 153, 0, 80,
        {term("∧", 3, 43, 42, 82, 23, 62), term("∨", 109, 149, 42, 82, 129, 62)});
    add("双掷", kAny, kAny, 207, 81, 206, 0, 80,
        {term("左∧", 3, 43, 42, 82, 23, 62), term("左∨", 74, 114, 47, 87, 94, 67),
         term("右∨", 162, 202, 42, 82, 182, 62)});
    for (const char* lamp : {"电灯", "温变电灯"})
        add(lamp, kAny, kAny, 154, 117, 153, 30, 113,
            {term("∧", 2, 42, 76, 106, 22, 96), term("∨", 108, 148, 76, 116, 128, 96)});
    add("电铃", kAny, kAny, 155, 122, 154, 0, 121,
        {term("∧", 42, 75, 85, 125, 62, 105), term("∨", 76, 109, 85, 126, 89, 105)});
    add("电阻", kAny, kAny, 151, 46, 150, 0, 45,
        {term("∧", 6, 46, 2, 42, 26, 22), term("∨", 103, 143, 2, 42, 123, 22)});
    add("电阻箱", kAny, kAny, 176, 113, 175, 0, 112,
        {term("∧", 0, 40, 28, 68, 20, 48), term("∨", 134, 174, 28, 68, 154, 48)});
    add("变阻器", kAny, kAny, 211, 75, 210, 0, 74,
        {term("左∧", 28, 68, 36, 76, 48, 56), term("左∨", -11, 29, -8, 32, 9, 12),
         term("右∧", 180, 220, -8, 32, 200, 12), term("右∨", 140, 180, 37, 76, 160, 56)});
    add("电动机", kAny, kAny, 166, 119, 165, 0, 118,
        {term("∨", 8, 48, 69, 109, 28, 89), term("∧", 84, 124, 83, 123, 104, 103)});
    for (const char* meter : {"流计单", "流表单", "压表单"})
        add(meter, kAny, kAny, 150, 181, 149, 0, 180,
            {term("∨", 9, 49, 119, 159, 29, 139), term("∧", 101, 141, 119, 159, 121, 139)});
    // The two "∧" entries share a mark; slots 1 and 2 let terminal_anchor choose the one for the
    // range in use.
    for (const char* meter : {"流表双", "压表双"})
        add(meter, kAny, kAny, 150, 181, 149, 0, 180,
            {term("∨", 9, 49, 119, 159, 29, 139, 0), term("∧", 54, 94, 119, 159, 74, 139, 1),
             term("∧", 102, 141, 119, 159, 121, 139, 2)});
    // As with the supply, aux 0 and 1 give the two pole orders and the kAny row after them has no
    // terminals.
    add("二极管", kAny, 0, 101, 159, 100, 0, 158,
        {term("∧", 22, 50, 138, 178, 42, 158), term("∨", 51, 78, 123, 163, 58, 143)});
    add("二极管", kAny, 1, 101, 159, 100, 0, 158,
        {term("∨", 23, 51, 123, 163, 43, 143), term("∧", 52, 80, 138, 178, 60, 158)});
    add("二极管", kAny, kAny, 101, 159, 100, 0, 158, {});
    add("多用表", kAny, kAny, 141, 252, 140, 0, 251, {});
    add("接线柱", kAny, kAny, 100, 45, 99, 0, 44, {term("∧", 29, 69, 3, 43, 49, 23)});
    // These boxes overlap before shifting; terminal_places moves each by its clip's offset.
    add("电阻测试", kAny, kAny, 579, 49, 578, 0, 48,
        {T{"∧", {-3, 37, -3, 37}, {17, 17}, -1, D::kNone, 0, C::kLeftClip},
         T{"∨", {6, 46, -3, 37}, {26, 17}, -1, D::kNone, 0, C::kRightClip}});
    add("电热烧瓶", kAny, kAny, 121, 417, 120, 0, 416,
        {term("∧", 20, 60, 205, 245, 40, 225), term("∨", 60, 100, 205, 245, 80, 225)});
    return rows;
}

struct HotSpotRow {
    const char* kind;
    Point hot_spot;
};

// A kind with no entry here, such as "流表单" or "压表单", gets false from placement_hot_spot.
constexpr HotSpotRow kHotSpots[] = {
    {"电源", {110, 17}},   {"开关", {77, 40}},     {"电灯", {77, 57}},    {"温变电灯", {77, 57}},
    {"电阻", {75, 23}},    {"变阻器", {104, 37}},  {"电动机", {83, 59}},  {"流表双", {74, 90}},
    {"压表双", {74, 90}},  {"流计单", {74, 90}},   {"电阻箱", {88, 56}},  {"多用表", {70, 126}},
    {"双掷", {103, 40}},   {"电铃", {77, 61}},     {"二极管", {50, 79}},  {"接线柱", {50, 22}},
    {"电阻测试", {289, 24}}, {"电热烧瓶", {60, 315}},
};

// want comes from the row, so a row field of kAny accepts any component value, while a concrete
// row value must match exactly.
bool matches(int want, int have) { return want == kAny || want == have; }

// Both bounds are widened by kTolerance, so a point just outside an inclusive edge still counts.
bool in_range(double v, double lo, double hi) { return v >= lo - kTolerance && v <= hi + kTolerance; }

}  // namespace

// A function-local static is built once on first call; the pointers that apparatus_geometry
// returns point into it and stay valid for the program's life.
const std::vector<ApparatusGeometry>& apparatus_geometry_table() {
    static const std::vector<ApparatusGeometry> table = build_table();
    return table;
}

// Linear scan; the first row whose kind, state and aux_state all match is returned.
const ApparatusGeometry* apparatus_geometry(const std::string& kind, int state, int aux_state) {
    for (const ApparatusGeometry& row : apparatus_geometry_table())
        if (kind == row.kind && matches(row.state, state) && matches(row.aux_state, aux_state)) return &row;
    return nullptr;
}

const ApparatusGeometry* apparatus_geometry(const Component& c) {
    return apparatus_geometry(c.kind, c.state, c.aux_state);
}

bool placement_hot_spot(const std::string& kind, Point& hot_spot) {
    for (const HotSpotRow& row : kHotSpots)
        if (kind == row.kind) {
            hot_spot = row.hot_spot;
            return true;
        }
    return false;
}

// The box spans x 0..body_w and y body_t..body_h; for a resistor that is 0..150 by 0..45.
bool body_box(const Component& c, GeoBox& box) {
    const ApparatusGeometry* g = apparatus_geometry(c);
    if (!g) return false;
    box = GeoBox{0, g->body_w, g->body_t, g->body_h};
    return true;
}

bool point_in_body(const Component& c, double px, double py) {
    GeoBox b;
    if (!body_box(c, b)) return false;
    return in_range(px, c.x + b.x1, c.x + b.x2) && in_range(py, c.y + b.y1, c.y + b.y2);
}

// Example: a bench with state 120 shifts its left clip's "∧" box from -3..37 to 117..157 and its
// anchor x from 17 to 137.
std::vector<TerminalPlace> terminal_places(const Component& c) {
    std::vector<TerminalPlace> out;
    const ApparatusGeometry* g = apparatus_geometry(c);
    if (!g) return out;
    for (const TerminalGeometry& t : g->terminals) {
        // Only x is shifted, because the clips move along the bench horizontally.
        int shift = t.follows == ClipFollow::kLeftClip ? c.state
                    : t.follows == ClipFollow::kRightClip ? c.aux_state
                                                          : 0;
        TerminalPlace p{t.mark, {t.box.x1 + shift, t.box.x2 + shift, t.box.y1, t.box.y2},
                        {t.anchor.x + shift, t.anchor.y}, t.slot, t.cut, t.cut_k};
        out.push_back(p);
    }
    return out;
}

// The box is tested first, then the cut; a and b are measured from the component origin, not from
// the terminal.
bool point_in_terminal(const Component& c, const TerminalPlace& t, double px, double py) {
    if (!in_range(px, c.x + t.box.x1, c.x + t.box.x2) || !in_range(py, c.y + t.box.y1, c.y + t.box.y2))
        return false;
    double a = px - c.x, b = py - c.y;
    switch (t.cut) {
        case DiagonalCut::kNone: return true;
        // The two tests are exact complements for the same cut_k, so a point on the slanted line
        // belongs to the kBelowOrOn terminal only.
        case DiagonalCut::kBelowOrOn: return b >= a - t.cut_k - kTolerance;
        case DiagonalCut::kAbove: return b < a - t.cut_k - kTolerance;
    }
    // Reached only for a cut value outside the three named ones.
    return false;
}

// Overlapping boxes are settled by trial order, so the earlier terminal wins.
std::optional<TerminalPlace> terminal_at(const Component& c, double px, double py) {
    for (const TerminalPlace& t : terminal_places(c))
        if (point_in_terminal(c, t, px, py)) return t;
    return std::nullopt;
}

// For a double-range meter in state 2, slot 1's anchor is stored first, then slot 2 matches the
// state and (121, 139) plus the origin is returned. In any other state the first "∧" found is
// kept.
std::optional<Point> terminal_anchor(const Component& c, const std::string& mark) {
    std::optional<Point> found;
    for (const TerminalPlace& t : terminal_places(c)) {
        if (t.mark != mark) continue;
        Point p{c.x + t.anchor.x, c.y + t.anchor.y};
        // A double-range meter has two "∧" terminals: the range in use decides.
        if (t.slot > 0 && t.slot == c.state) return p;
        if (!found) found = p;
    }
    return found;
}

// The slider box moves with state; state 50 gives x 91..119.
GeoBox rheostat_slider_box(int state) { return GeoBox{state + 41, state + 69, 0, 32}; }
GeoBox bench_left_clip_box(int left_clip_x) { return GeoBox{left_clip_x, left_clip_x + 36, 0, 48}; }
// The right clip's box starts 4 px into its offset, unlike the left clip's.
GeoBox bench_right_clip_box(int right_clip_x) { return GeoBox{right_clip_x + 4, right_clip_x + 40, 0, 48}; }

// a + b near 0 keeps the point on the line b = -a, towards the upper right because y grows
// downward. a - b is then about 2a, so 24..160 means a is 12..80.
bool point_on_lead1_handle(int a, int b) { return -8 <= a + b && a + b <= 6 && 24 <= a - b && a - b <= 160; }
// Mirror of lead 1: a - b near 0 keeps b close to a, and a + b in -161..-25 puts a at about -80 to
// -12, towards the upper left.
bool point_on_lead2_handle(int a, int b) { return -7 <= a - b && a - b <= 7 && -161 <= a + b && a + b <= -25; }
