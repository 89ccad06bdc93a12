// Templates of paired three-terminal elements in staircases, side by side under a bridge, and the
// stacked pair "〓": where members, filler lines and dots land, and which "∨" drawings are the
// mirror image of the "∧" ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "diagram/templates/template_registry.h"
#include "template_scene.h"

namespace {

// Joins the description of each op, one per indented line, so every failure message below carries
// the whole drawing that was checked.
std::string dump(const DiagramOps& ops) {
    std::string all;
    for (const DiagramOp& op : ops) all += "\n  " + describe_diagram_op(op);
    return all;
}

// The picture of ops mirrored about the box's vertical centre line, as comparable text: lines with
// their ends in order, member boxes by their left edge (terminal mark and orientation left out).
std::vector<std::string> shapes(const DiagramOps& ops, double W, bool mirror) {
    std::vector<std::string> out;
    // Mirroring sends x to W − x about the box's vertical centre and leaves y alone: with W = 408,
    // a point at x = 24 lands at 384.
    auto X = [&](double v) { return mirror ? W - v : v; };
    for (const DiagramOp& op : ops) {
        char buf[120];
        if (op.kind == DiagramOpKind::Line) {
            double a = X(op.x1), b = X(op.x2);
            double ya = op.y1, yb = op.y2;
            if (a > b || (a == b && ya > yb)) std::swap(a, b), std::swap(ya, yb);
            std::snprintf(buf, sizeof buf, "L %.0f,%.0f %.0f,%.0f", a, ya, b, yb);
        } else if (op.kind == DiagramOpKind::Dot) {
            std::snprintf(buf, sizeof buf, "D %.0f,%d", X(op.x1), op.y1);
        } else if (op.kind == DiagramOpKind::Member) {
            // A mirrored box's left edge is its old right edge seen in the mirror, W − x1 − width:
            // with W = 408, x1 = 120 and width 96 that is 192. Terminal name and orientation are
            // left out because the ∨ drawing turns them, while the lead index stays.
            std::snprintf(buf, sizeof buf, "M %.0f,%d %gx%g lead %d", mirror ? W - op.x1 - op.width : op.x1, op.y1,
                          op.width, op.height, op.value);
        } else {
            // Ops of other kinds take no part in the comparison.
            continue;
        }
        out.push_back(buf);
    }
    // Sorting makes two lists comparable entry by entry, whatever order their ops were emitted in.
    std::sort(out.begin(), out.end());
    return out;
}

// Pulls every number out of a shape text in order, each one starting at a digit or '-': "M 120,7
// 96x56 lead 0" gives 120, 7, 96, 56, 0, because std::stod stops at the 'x' and at each comma.
std::vector<double> numbers_of(const std::string& s) {
    std::vector<double> out;
    for (size_t i = 0; i < s.size();) {
        if (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '-') {
            size_t used = 0;
            out.push_back(std::stod(s.substr(i), &used));
            i += used;
        } else {
            ++i;
        }
    }
    return out;
}

}  // namespace

// Each case draws one element at its natural size from the given member widths, with every height
// 1 unit. It then looks for the line, member and dot texts that must or must not appear.
TEST(StaircasePairTemplates, WorkedLayouts) {
    struct Case {
        std::string what, code, mark;
        std::vector<double> w;
        std::vector<std::string> has, lacks;
    };
    // Seven ones serve as the heights of every case and as the widths of the cases whose members
    // are all 1 unit wide.
    const std::vector<double> ones(7, 1.0);
    const Case cases[] = {
        {"a wide M2 for the other end: the top row starts next to the lower member, a line closes its gap", "├", "∨",
         {1, 3, 1, 1}, {"member 拟组件2○ 120,7 96x56 lead 0 右", "line 312,35 408,35"}, {}},
        {"a top row as wide as its column closes no gap", "├", "∨", ones, {}, {"line 312,35 312,35"}},
        {"the step kind closes the gap of a narrow top row in its ∧ list too", "┟", "∧", {1, 3, 1, 1, 1},
         {"line 240,35 336,35"}, {}},
        {"the step kind: no filler when the top row fills its column", "┟", "∧", ones, {}, {"line 240,35 240,35"}},
        {"the other end of the step kind: the first dot where M2 and M4 meet", "┩", "∨", ones, {"dot 216,91"}, {}},
        {"the ∧ list always joins the top row's right end to the lower member's third lead", "┡", "∧", ones,
         {"line 336,35 384,35"}, {}},
        {"a wide column: the ∧ line reaches over the column to the lower member's third lead", "┡", "∧", {1, 4, 1, 1, 1, 1},
         {"line 336,35 480,35"}, {}},
        {"a wide column for the other end: the top row from the column's left end, a line to x + W - sx/2", "┡", "∨",
         {1, 4, 1, 1, 1, 1}, {"member 拟组件5∨ 120,7 96x56 lead 0 ", "line 408,35 504,35", "line 504,35 504,147"}, {}},
        {"a top row as wide as its column: no line for the other end", "┡", "∨", ones, {}, {"line 408,35 408,35"}},
        {"M3 before M1 in the top row: the top line ends at M1's middle, after M3", "┢", "∧", {1, 1, 2, 1, 1, 1},
         {"line 24,7 288,7", "member 拟组件2○ 240,7 96x56 lead 0 左"}, {}},
        {"M1 first in the top row: the top line ends at M1's middle, before M3", "┫", "∧", {1, 1, 2, 1, 1, 1},
         {"line 24,7 96,7", "member 拟组件2○ 48,7 96x56 lead 0 左"}, {}},
        {"members sharing a column take its width", "┭", "∧", {1, 1, 0.5, 2, 1},
         {"member 拟组件4∧ 120,112 192x56 lead 0 ", "member 拟组件5∧ 120,0 192x56 lead 0 "}, {}},
        {"the other end's bottom row: the last member, the bottom row reversed, M1 at the right", "┭", "∨",
         {1, 1, 0.5, 2, 1},
         {"member 拟组件6○ 24,112 96x56 lead 0 右", "member 拟组件4∨ 216,112 192x56 lead 0 ",
          "member 拟组件2○ 408,112 96x56 lead 0 右"},
         {}},
        {"the descending staircase: M1's third lead down, the column members as wide as the column", "┻", "∧",
         {1, 0.5, 1, 2, 1},
         {"member 拟组件2○ 24,0 96x56 lead 1 左", "member 拟组件4∧ 120,0 192x56 lead 0 ",
          "member 拟组件3∧ 120,56 192x56 lead 0 ", "member 拟组件5∧ 120,112 192x56 lead 0 "},
         {}},
        {"the descending staircase for the other end: M1 keeps lead 1", "┻", "∨", {1, 0.5, 1, 2, 1},
         {"member 拟组件2○ 312,0 96x56 lead 1 右", "member 拟组件3∨ 120,56 192x56 lead 0 "}, {}},
    };
    for (const Case& c : cases) {
        NaturalElement p(c.code, c.w, ones);
        DiagramOps ops = p.draw(c.mark);
        // The three kinds go into one list, so a wanted text is found whichever kind it describes.
        std::vector<std::string> all = lines(ops), m = members(ops), d = dots(ops);
        all.insert(all.end(), m.begin(), m.end());
        all.insert(all.end(), d.begin(), d.end());
        for (const std::string& want : c.has) EXPECT_TRUE(has(all, want)) << c.code << c.mark << " " << c.what << ": no " << want << dump(ops);
        for (const std::string& not_wanted : c.lacks)
            EXPECT_FALSE(has(all, not_wanted)) << c.code << c.mark << " " << c.what << ": " << not_wanted << dump(ops);
    }
}

// Widths that differ only by rounding (0.1 + 0.2 against 0.3) count as equal: no filler line.
TEST(StaircasePairTemplates, TopRowAsWideAsItsColumnWithinTheToleranceDrawsNoFiller) {
    struct Case { std::string code, mark; int members; };
    // Each code is drawn with the end mark its filler belongs to; members is the element's member
    // count.
    const Case cases[] = {{"├", "∨", 4}, {"┟", "∧", 5}, {"┢", "∨", 6}, {"┫", "∧", 6}};
    for (const Case& c : cases) {
        auto count = [&](double w2) {
            // Every member starts at 0.05 units. The first becomes 0.1, the second w2, the third
            // 0.2 and the last 1.
            std::vector<double> w(static_cast<size_t>(c.members), 0.05);
            w[0] = 0.1, w[1] = w2, w[2] = 0.2, w.back() = 1.0;
            return lines(NaturalElement(c.code, w, std::vector<double>(7, 1.0)).draw(c.mark)).size();
        };
        // The line count at w2 = 0.1 is the baseline. At w2 = 0.3, which differs from 0.1 + 0.2
        // only by floating-point error, no line may be added. At 0.35, wider by far more than
        // rounding, exactly one filler line must be added.
        size_t filled = count(0.1);
        EXPECT_EQ(count(0.3), filled) << c.code << c.mark;
        EXPECT_EQ(count(0.35), filled + 1) << c.code << c.mark;
    }
}

// Where the top row is as wide as its column, the "∨" drawing of a staircase is the "∧" drawing
// seen in a mirror: every line, dot and member box has its mirrored twin (±1 px for truncation).
TEST(StaircasePairTemplates, OtherEndIsTheMirrorWhenTheTopRowFillsItsColumn) {
    // top_row holds the 1-based numbers of the members in the top row; lower is both the member
    // count and the number of the last member.
    struct Case { std::string code; std::vector<int> top_row; int lower; };
    const Case cases[] = {
        {"┤", {1}, 3},          {"├", {3, 1}, 4},       {"┥", {1, 3}, 4},    {"┝", {1}, 4},
        {"┦", {1}, 4},          {"┞", {3, 1, 4}, 5},    {"┧", {3, 1}, 5},    {"┟", {3, 1}, 5},
        {"┨", {1, 3}, 5},       {"┠", {1, 3}, 5},       {"┩", {1}, 5},       {"┡", {3, 1, 4}, 6},
        {"┪", {3, 1, 4}, 6},    {"┢", {3, 1}, 6},       {"┫", {1, 3}, 6},    {"┣", {3, 1, 4}, 7},
    };
    // A fixed seed gives the same samples on every run, so a failing layout reproduces.
    std::mt19937 rng(2613);
    const double top[] = {1.0, 1.5, 2.0}, any[] = {0.5, 1.0, 1.5, 2.0, 3.0};
    std::uniform_int_distribution<int> pick3(0, 2), pick5(0, 4);
    for (const Case& c : cases) {
        // Once any check has failed, sampling stops for this code and the later ones, so the
        // output keeps only the first bad layout.
        for (int sample = 0; sample < 12 && !HasFailure(); ++sample) {
            std::vector<double> w(static_cast<size_t>(c.lower), 0.5), h;
            for (int k = 1; k <= c.lower; ++k) {
                // Top-row members and the last member take widths of 1, 1.5 or 2 units, and every
                // other member stays at 0.5. Each member gets one of the five listed heights.
                if (std::count(c.top_row.begin(), c.top_row.end(), k) || k == c.lower) w[k - 1] = top[pick3(rng)];
                h.push_back(any[pick5(rng)]);
            }
            NaturalElement p(c.code, w, h);
            // Only the ∧ drawing is mirrored. Both lists are sorted, so entry i of each should
            // describe the same shape.
            std::vector<std::string> up = shapes(p.draw("∧"), p.W, true), down = shapes(p.draw("∨"), p.W, false);
            // Differing counts mean some shape has no twin; stopping here also keeps the index
            // loop inside both lists.
            ASSERT_EQ(up.size(), down.size()) << c.code << " #" << sample;
            for (size_t i = 0; i < up.size(); ++i) {
                // Compare number by number, allowing one pixel of truncation.
                std::vector<double> a = numbers_of(up[i]), b = numbers_of(down[i]);
                // The kind letter (L, D or M) must match, and both texts must hold the same count
                // of numbers before the numbers are compared.
                bool same = up[i][0] == down[i][0] && a.size() == b.size();
                for (size_t j = 0; same && j < a.size(); ++j) same = std::abs(a[j] - b[j]) <= 1;
                EXPECT_TRUE(same) << c.code << " #" << sample << ": mirrored ∧ " << up[i] << " against ∨ " << down[i];
            }
        }
    }
}

// 〓 with two 1 × 1 members: the third lead's side and the orientation together place the lead's
// line, its dot and both member boxes.
TEST(StackedPairTemplate, ThirdLeadSideAndOrientation) {
    struct Case {
        int lead;
        std::string orientation;
        std::vector<std::string> has;
    };
    // Side 0 runs the lead from the top edge down to y = 14 and puts M1 on the upper row. Side 1
    // runs it up from the bottom edge at 133 to 119 and swaps the rows, with M1 at y = 63 taking
    // lead 1. 右 shifts both boxes from x = 24 to 48.
    const Case cases[] = {
        {0, "左", {"line 84,0 84,14", "dot 84,14", "member 拟组件2○ 24,14 96x56 lead 0 左", "member 拟组件3○ 24,70 96x56 lead 1 左"}},
        {0, "右", {"line 84,0 84,14", "dot 84,14", "member 拟组件2○ 48,14 96x56 lead 0 右", "member 拟组件3○ 48,70 96x56 lead 1 右"}},
        {1, "左", {"line 84,133 84,119", "dot 84,119", "member 拟组件2○ 24,63 96x56 lead 1 左", "member 拟组件3○ 24,7 96x56 lead 0 左"}},
        {1, "右", {"line 84,133 84,119", "dot 84,119", "member 拟组件2○ 48,63 96x56 lead 1 右", "member 拟组件3○ 48,7 96x56 lead 0 右"}},
    };
    NaturalElement p("〓", {1, 1}, {1, 1});
    // W = 168 and H = 133 are checked first because every coordinate in the cases depends on them.
    ASSERT_EQ(p.W, 168);
    ASSERT_EQ(p.H, 133);
    for (const Case& c : cases) {
        DiagramOps ops = p.draw("○", c.lead, c.orientation);
        std::vector<std::string> all = lines(ops), m = members(ops), d = dots(ops);
        all.insert(all.end(), m.begin(), m.end());
        all.insert(all.end(), d.begin(), d.end());
        for (const std::string& want : c.has) EXPECT_TRUE(has(all, want)) << c.lead << c.orientation << ": no " << want << dump(ops);
        // The junction dots at the stubs' ends stay on the rails at the box's middle.
        EXPECT_TRUE(has(d, "dot 24,66") && has(d, "dot 144,66")) << c.lead << c.orientation << dump(ops);
        EXPECT_EQ(m.size(), 2u);
    }
    // A side other than 0 or 1, or an orientation other than 左 or 右 (empty or 上), leaves only the
    // two stubs. They sit at the middle y = 66 and run 24 px inward from each edge.
    for (auto [lead, orientation] : std::vector<std::pair<int, std::string>>{{0, ""}, {1, ""}, {0, "上"}, {2, "左"}, {-1, "右"}}) {
        DiagramOps ops = p.draw("○", lead, orientation);
        EXPECT_EQ(lines(ops), (std::vector<std::string>{"line 0,66 24,66", "line 168,66 144,66"}))
            << lead << "/" << orientation << ": the stubs only" << dump(ops);
        EXPECT_TRUE(members(ops).empty() && dots(ops).empty()) << lead << "/" << orientation;
    }
}
