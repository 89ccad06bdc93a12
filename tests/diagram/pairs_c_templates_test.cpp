// Templates of two three-terminal elements in columns, with an upper branch, and in the corner,
// open-column and column shapes: the leads each picture joins, the other end's picture against the
// mirror, and the worked layouts where rails, dots and filler lines change.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "diagram/graph/net_routines.h"
#include "diagram/templates/template_registry.h"
#include "model/names/terminal_name.h"
#include "template_checks.h"
#include "template_scene.h"

namespace {

// One element of a code over stand-in members of the given sizes, in a box of its natural size at (0, 0).
struct Pair : NaturalElement {
    using NaturalElement::NaturalElement;

    // "Mk" for a member terminal (either end), "" for none.
    std::string member(const std::string& terminal) const {
        for (size_t k = 0; k < m.size(); ++k)
            if (strip_terminal_mark(m[k]) == strip_terminal_mark(terminal)) return "M" + std::to_string(k + 1);
        return "";
    }
    // A lead named as the ∧ picture draws it: "Mk:l", "Mk:r", "Mk:t", "L" and "R" for the element's ends.
    std::string lead(const std::string& terminal) const {
        // The element's own two ends map to L and R whichever picture is drawn, which is why
        // joins("∨") must print the same text as joins("∧").
        if (terminal == name + "∧") return "L";
        if (terminal == name + "∨") return "R";
        // Takes what follows the part strip_terminal_mark keeps, so for a member terminal this is
        // its end mark alone.
        std::string mk = terminal.substr(strip_terminal_mark(terminal).size());
        // ∧ and ○ read as the left lead, ∨ and ● as the right one, and any other mark, such as ◎,
        // as the third lead "t".
        const char* side = mk == "∧" || mk == "○" ? "l" : mk == "∨" || mk == "●" ? "r" : "t";
        // A terminal matching no entry of m gets an empty member part, so it prints as ":l", ":r"
        // or ":t" and fails the comparison visibly.
        return member(terminal) + ":" + side;
    }
    // Draws the picture for the given mark, asks joined_leads which terminals share a net, renames
    // each with lead() and prints every group as "{a b c} ".
    std::string joins(const std::string& mark) const {
        DrawnElement e{name, "two", mark, 0, "", 0, 0, W, H, {}, m};
        // Sets of sets sort the groups lexicographically and drop duplicates, so the output order
        // does not depend on how joined_leads lists them; kJoins is written in this order.
        std::set<std::set<std::string>> named;
        for (const auto& group : joined_leads(e, draw(mark))) {
            std::set<std::string> g;
            for (const std::string& t : group) g.insert(lead(t));
            named.insert(g);
        }
        std::string out;
        for (const auto& g : named) {
            out += "{";
            // A '{' as the last character means this is the group's first lead, so no separating
            // space goes before it; out is never empty here because "{" was just appended.
            for (const std::string& l : g) out += (out.back() == '{' ? "" : " ") + l;
            // Every group, the last one included, ends with "} ", so the whole string carries a
            // trailing space, as each kJoins entry does.
            out += "} ";
        }
        return out;
    }
};

// Groups written as in the layouts' descriptions, in the order joins() prints them.
const struct {
    // code names the template; joins is the exact text Pair::joins must print for it, for both
    // ends and every size set.
    std::string code, joins;
} kJoins[] = {
    {"ㄒ", "{L M2:l M3:t} {M1:l M3:l} {M1:r M3:r R} {M1:t M2:r} "},
    {"ㄖ", "{L M1:t M3:t} {M1:l M3:l} {M1:r M2:l} {M2:r M3:r R} "},
    {"ㄙ", "{L M2:l M4:t} {M1:l M4:l} {M1:r M3:l} {M1:t M2:r} {M3:r M4:r R} "},
    {"ㄡ", "{L M1:t M4:t} {M1:l M4:l} {M1:r M2:l} {M2:r M3:r R} {M3:l M4:r} "},
    {"ㄥ", "{L M2:l M4:l} {M1:l M5:l} {M1:r M3:l} {M1:t M2:r} {M3:r M5:r R} {M4:r M5:t} "},
    {"φ", "{L M2:l M5:t} {M1:l M5:l} {M1:r M3:l} {M1:t M2:r} {M3:r M4:r R} {M4:l M5:r} "},
    {"ψ", "{L M2:l M4:l} {M1:l M6:l} {M1:r M3:l} {M1:t M2:r} {M3:r M5:r R} {M4:r M6:t} {M5:l M6:r} "},
    {"ω", "{L M1:t M3:t} {M1:l M2:l} {M1:r M3:r R} {M2:r M3:l} "},
    {"ㄜ", "{L M3:l M4:l} {M1:l M3:r} {M1:r M2:l} {M1:t M5:r R} {M2:r M5:l} {M4:r M5:t} "},
    {"ㄋ", "{L M2:l M4:l} {M1:l M2:r} {M1:r M6:l} {M1:t M3:l} {M3:r M5:r R} {M4:r M6:t} {M5:l M6:r} "},
    {"ㄤ", "{L M1:l M4:l} {M1:r M2:l} {M1:t M3:l} {M2:r M5:l} {M3:r M5:r R} {M4:r M5:t} "},
    {"ㄈ", "{L M3:l M5:l} {M1:l M3:r} {M1:r M2:l} {M1:t M4:l} {M2:r M6:l} {M4:r M6:r R} {M5:r M6:t} "},
    {"ㄏ", "{L M3:l M5:l} {M1:l M3:r} {M1:r M2:l} {M1:t M4:l} {M2:r M7:l} {M4:r M6:r R} {M5:r M7:t} {M6:l M7:r} "},
    {"└", "{L M3:l M4:t} {M1:l M2:l} {M1:r M4:r R} {M1:t M3:r} {M2:r M4:l} "},
    {"┕", "{L M3:l M5:t} {M1:l M2:l} {M1:r M4:l} {M1:t M3:r} {M2:r M5:l} {M4:r M5:r R} "},
    {"┍", "{L M3:l M4:l} {M1:l M2:l} {M1:r M5:r R} {M1:t M3:r} {M2:r M5:l} {M4:r M5:t} "},
    {"┖", "{L M3:l M5:t} {M1:l M2:l} {M1:r M4:r R} {M1:t M3:r} {M2:r M5:l} {M4:l M5:r} "},
    {"┗", "{L M3:l M5:l} {M1:l M2:l} {M1:r M4:l} {M1:t M3:r} {M2:r M6:l} {M4:r M6:r R} {M5:r M6:t} "},
    {"┏", "{L M3:l M6:t} {M1:l M2:l} {M1:r M4:l} {M1:t M3:r} {M2:r M6:l} {M4:r M5:r R} {M5:l M6:r} "},
    {"┘", "{L M3:l M5:l} {M1:l M2:l} {M1:r M4:l} {M1:t M3:r} {M2:r M7:l} {M4:r M6:r R} {M5:r M7:t} {M6:l M7:r} "},
    {"┌", "{L M1:t M4:t} {M1:l M2:l} {M1:r M3:l} {M2:r M4:l} {M3:r M4:r R} "},
    {"┎", "{L M1:t M5:t} {M1:l M2:l} {M1:r M3:l} {M2:r M5:l} {M3:r M4:r R} {M4:l M5:r} "},
    // The column shapes join the element's ends only through the two third leads.
    {"┐", "{L M1:t} {M1:l M2:l M3:l} {M1:r M2:r M3:r} {M3:t R} "},
    {"┙", "{L M1:t} {M1:l M3:r} {M1:r M2:r M4:r} {M2:l M3:l M4:l} {M4:t R} "},
    {"┑", "{L M1:t} {M1:l M3:r} {M1:r M4:l} {M2:l M3:l M5:l} {M2:r M4:r M5:r} {M5:t R} "},
    {"┛", "{L M1:t} {M1:l M3:r} {M1:r M4:l} {M2:l M3:l M5:l} {M2:r M4:r M6:r} {M5:r M6:l} {M6:t R} "},
    {"┓", "{L M1:t} {M1:l M3:r} {M1:r M4:l} {M2:l M3:l M5:l} {M2:r M4:r M6:r} {M5:r M7:l} {M6:l M7:r} {M7:t R} "},
};

// Sizes where every member differs, so a line measured from the wrong member misses its lead.
const std::vector<std::vector<double>> kWidths = {
    {1, 1, 1, 1, 1, 1, 1}, {1.5, 2, 1, 3.25, 1, 2, 1.5}, {1, 1, 4, 1, 1, 1, 1}, {2, 1, 1, 6.5, 1.5, 1, 1}};
// Paired with kWidths by index; each row has seven entries, one for each member up to M7, the most
// any code in kJoins uses. The first row is all ones, the natural unit sizes.
const std::vector<std::vector<double>> kHeights = {
    {1, 1, 1, 1, 1, 1, 1}, {2, 1, 1.5, 1, 3.25, 1, 2}, {1, 3.25, 1, 1, 2, 1, 1}, {1, 1, 1, 2, 1, 6.5, 1}};

struct Pt { double x, y; };
// The bound is inclusive, so coordinates exactly one apart still count as the same.
bool close(double a, double b) { return std::abs(a - b) <= 1.0; }

// The ∧ picture mirrored about the box's vertical centre line, as text that tolerates one pixel:
// each item must find an unused partner in the ∨ picture.
std::vector<std::string> mirror_mismatches(const Pair& p) {
    DiagramOps up = p.draw("∧"), down = p.draw("∨");
    // Marks ∨ items already claimed, so one ∨ item can partner only one ∧ item and a duplicated ∧
    // item needs its own duplicate in the ∨ picture.
    std::vector<bool> used(down.size(), false);
    std::vector<std::string> out;
    auto same = [&](const DiagramOp& a, const DiagramOp& b) {
        if (a.kind != b.kind) return false;
        // x positions are reflected as p.W minus x; y positions are compared unchanged.
        double mx1 = p.W - a.x1, mx2 = p.W - a.x2;
        switch (a.kind) {
        case DiagramOpKind::Line:
            // A line drawn in the opposite direction is still the same line, so both pairings of
            // its endpoints are tried.
            return (close(mx1, b.x1) && close(a.y1, b.y1) && close(mx2, b.x2) && close(a.y2, b.y2)) ||
                   (close(mx1, b.x2) && close(a.y1, b.y2) && close(mx2, b.x1) && close(a.y2, b.y1));
        // A dot is one point: only its first coordinates are compared.
        case DiagramOpKind::Dot: return close(mx1, b.x1) && close(a.y1, b.y1);
        case DiagramOpKind::Member: {
            // A non-empty orientation marks a three-terminal member, which keeps its terminal and
            // swaps 左 and 右; a two-terminal member must instead be entered from its opposite end.
            // Any other orientation turns into "" and then matches only an empty one.
            bool three = !a.orientation.empty();
            std::string want = three ? a.terminal : opposite_terminal_end(a.terminal);
            std::string turned = a.orientation == "左" ? "右" : a.orientation == "右" ? "左" : "";
            // The mirrored box's left edge is the reflected right edge: with p.W = 400, a member
            // at x1 = 48 and 96 wide must reappear at 400 − 48 − 96 = 256.
            return b.terminal == want && b.orientation == turned && b.value == a.value && close(mx1 - a.width, b.x1) &&
                   close(a.y1, b.y1) && a.width == b.width && a.height == b.height;
        }
        // Any other kind of item must reappear exactly as it is, unmirrored.
        default: return a == b;
        }
    };
    // Greedy first fit: each ∧ item takes the first unused ∨ item that matches, and reports a
    // mismatch of its own if none is left.
    for (const DiagramOp& a : up) {
        bool found = false;
        for (size_t j = 0; j < down.size() && !found; ++j)
            if (!used[j] && same(a, down[j])) used[j] = found = true;
        if (!found) out.push_back("no mirror of " + describe_diagram_op(a));
    }
    // ∨ items that no ∧ item claimed are reported separately, so a picture that only adds items
    // still fails.
    for (size_t j = 0; j < down.size(); ++j)
        if (!used[j]) out.push_back("∨ draws more: " + describe_diagram_op(down[j]));
    return out;
}

}  // namespace

// Every code is checked against all four size sets, since a lead measured from the wrong member
// shows only when the sizes differ.
TEST(PairsCTemplates, EachPictureJoinsTheLeadsOfItsLayout) {
    for (const auto& c : kJoins)
        for (size_t i = 0; i < kWidths.size(); ++i) {
            Pair p(c.code, kWidths[i], kHeights[i]);
            EXPECT_EQ(p.joins("∧"), c.joins) << c.code << "∧ sizes #" << i;
            EXPECT_EQ(p.joins("∨"), c.joins) << c.code << "∨ sizes #" << i << ": the same leads, the ends exchanged";
        }
}

// The other end's lists are written out in full; at the natural size they must draw the mirror image
// (for the upper-branch codes only while no row group is narrower than its column).
TEST(PairsCTemplates, WrittenOutOtherEndIsTheMirrorAtTheNaturalSize) {
    // Corner and open-column codes, checked at any random sizes.
    const std::vector<std::string> mirrored = {"└", "┕", "┍", "┖", "┗", "┏", "┘", "┌", "┎"};
    // The member that alone fills a column's other row stays one unit wide, so no group is narrower.
    const std::vector<std::pair<std::string, std::vector<int>>> branched = {
        {"ㄜ", {4}}, {"ㄋ", {4, 3}}, {"ㄤ", {3}}, {"ㄈ", {5, 4}}, {"ㄏ", {5, 4}}};
    // A fixed seed keeps the samples the same from run to run, so a failure repeats with the same
    // sizes.
    std::mt19937 rng(131);
    static const double steps[] = {1.0, 1.5, 2.0, 3.25, 6.5};
    std::uniform_int_distribution<int> pick(0, 4);
    // Draws seven widths and heights from steps, alternating per member, then forces the members
    // listed in ones (numbered from 1) back to one unit wide.
    auto sizes = [&](const std::vector<int>& ones) {
        std::vector<double> w(7), h(7);
        for (int k = 0; k < 7; ++k) {
            w[k] = steps[pick(rng)];
            h[k] = steps[pick(rng)];
        }
        for (int k : ones) w[k - 1] = 1.0;
        return std::pair{w, h};
    };
    // Stops after the first sample that fails, which keeps one broken template from flooding the
    // output with 40 samples' worth of failures.
    for (int sample = 0; sample < 40 && !HasFailure(); ++sample) {
        for (const std::string& code : mirrored) {
            // The generator is shared, so each code's sizes depend on the order of this loop;
            // reordering the lists changes which sizes are tried.
            auto [w, h] = sizes({});
            for (const std::string& problem : mirror_mismatches(Pair(code, w, h)))
                ADD_FAILURE() << code << " sample " << sample << ": " << problem;
        }
        for (const auto& [code, ones] : branched) {
            auto [w, h] = sizes(ones);
            for (const std::string& problem : mirror_mismatches(Pair(code, w, h)))
                ADD_FAILURE() << code << " sample " << sample << ": " << problem;
        }
    }
}

TEST(PairsCTemplates, WorkedLayouts) {
    struct Case {
        std::string what, code, mark;
        std::vector<double> w, h;
        std::vector<std::string> has, lacks;
    };
    // Seven ones, enough for any code in these cases.
    const std::vector<double> ones(7, 1.0);
    const Case cases[] = {
        // The upper branch: fillers, and the top line to the far column.
        {"a wide M3 for the other end: the top line reaches M4, which starts after M3's column", "ㄤ", "∨",
         {1, 1, 3, 1, 1}, ones, {"line 72,28 312,28", "line 216,84 312,84"}, {"line 72,28 216,28"}},
        {"a wide M3: the filler closes the row M2, M5 at the right rail", "ㄤ", "∧", {1, 1, 3, 1, 1}, ones,
         {"line 312,84 408,84"}, {}},
        {"a row as wide as its column: no filler line", "ㄤ", "∧", ones, ones, {}, {"line 312,84 312,84"}},
        {"the row above the middle: the left dot at the row, the right one at the middle", "ㄤ", "∧", ones,
         {1, 1, 2, 1, 1}, {"line 24,28 24,112", "line 312,168 312,84", "dot 24,84", "dot 312,112"}, {}},
        {"the same for the other end: the dots change sides", "ㄤ", "∨", ones, {1, 1, 2, 1, 1},
         {"line 312,28 312,112", "dot 312,84", "dot 24,112"}, {}},
        {"no heights compared: the left dot at the middle, the right one at the row", "ㄜ", "∧", ones, ones,
         {"dot 24,59", "dot 408,84"}, {}},
        {"a tall upper member moves the row, not the rule", "ㄜ", "∧", ones, {1, 1, 1, 3, 1}, {"dot 24,115", "dot 408,196"},
         {}},
        {"a wide upper member for the other end: the filler closes the left group on its right", "ㄜ", "∨",
         {1, 1, 1, 3, 1}, ones, {"line 408,84 504,84"}, {}},
        // Columns: the right rail and its dot follow the row middles.
        {"M1's row above the middle: the rail from M1's row, the dot at the middle", "ㄒ", "∧", ones, ones,
         {"line 216,84 216,140", "dot 216,87"}, {}},
        {"a tall M2 puts M1's row below the middle: the rail from the middle, the dot at the row", "ㄒ", "∧", ones,
         {1, 3, 1}, {"line 216,143 216,252", "dot 216,196"}, {}},
        {"middle between the two rows", "ㄥ", "∧", ones, ones, {"line 312,84 312,140", "dot 312,112"}, {}},
        {"middle below both rows", "ㄥ", "∧", ones, {1, 1, 1, 6.5, 1}, {"line 312,84 312,266", "dot 312,140"}, {}},
        {"middle above both rows", "ㄥ", "∧", ones, {1, 6.5, 1, 1, 1}, {"line 312,266 312,448", "dot 312,392"}, {}},
        {"members a quarter unit clear of the left rail, their left leads joined at x + sx/2", "ω", "∧", ones, ones,
         {"member 拟组件2○ 48,7 96x56 lead 0 左", "line 48,35 48,91", "line 24,7 24,119"}, {}},
        // Corners.
        {"upper row's middle above the middle: the rail from its middle, the dot at the middle", "└", "∧", ones, ones,
         {"line 312,84 312,140", "dot 312,87", "dot 24,87"}, {}},
        {"a tall M3: the rail from the middle, the dot at the upper row's middle", "└", "∧", ones, {1, 1, 3, 1},
         {"line 312,143 312,252", "dot 312,196"}, {}},
        {"bottom row: the middle between the rows", "┍", "∧", ones, ones, {"line 312,84 312,140", "dot 312,112"}, {}},
        {"bottom row: the middle above the upper row's middle", "┍", "∧", ones, {1, 1, 6.5, 1, 1},
         {"line 312,266 312,448", "dot 312,392"}, {}},
        {"bottom row: the middle below the lower row's middle", "┍", "∧", ones, {1, 1, 1, 6.5, 1},
         {"line 312,84 312,266", "dot 312,140"}, {}},
        // Column shapes: the other end moves only the rails and the lines to the third leads.
        {"rails and third-lead lines change sides", "┐", "∨", ones, ones,
         {"line 24,175 24,91", "line 168,7 168,91", "line 168,7 96,7", "line 24,175 96,175", "dot 48,91", "dot 144,91"},
         {"line 24,7 24,91"}},
        {"M2's left end joined to the vertical at x + sx/2", "┙", "∧", ones, ones, {"line 48,91 144,91"}, {}},
        {"M2's left end joined to the vertical for the other end too", "┙", "∨", ones, ones, {"line 48,91 144,91"}, {}},
    };
    for (const Case& c : cases) {
        Pair p(c.code, c.w, c.h);
        DiagramOps ops = p.draw(c.mark);
        // Lines, dots and members are merged into one list of texts, so a wanted item may be any
        // of the three kinds.
        std::vector<std::string> all = lines(ops), d = dots(ops), m = members(ops);
        all.insert(all.end(), d.begin(), d.end());
        all.insert(all.end(), m.begin(), m.end());
        std::string shown;
        // The whole drawing is printed with a missing item, so the failure shows what was drawn in
        // its place.
        for (const std::string& item : all) shown += "\n  " + item;
        for (const std::string& want : c.has) EXPECT_TRUE(has(all, want)) << c.code << c.mark << " " << c.what << ": no " << want << shown;
        for (const std::string& unwanted : c.lacks) EXPECT_FALSE(has(all, unwanted)) << c.code << c.mark << " " << c.what << ": " << unwanted;
    }
}

TEST(PairsCTemplates, ColumnShapesKeepTheirMembersForTheOtherEnd) {
    for (const std::string code : {"┐", "┙", "┑", "┛", "┓"}) {
        // The same uneven sizes as the second entry of kWidths and kHeights.
        Pair p(code, {1.5, 2, 1, 3.25, 1, 2, 1.5}, {2, 1, 1.5, 1, 3.25, 1, 2});
        // Only rails and third-lead lines may differ between the two ends, so member items and
        // dots must come out identical and in the same order.
        EXPECT_EQ(members(p.draw("∨")), members(p.draw("∧"))) << code << ": same places, orientations and entry ends";
        EXPECT_EQ(dots(p.draw("∨")), dots(p.draw("∧"))) << code;
    }
}

