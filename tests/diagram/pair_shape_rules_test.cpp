// The pair rules of series spines, bridged nodes and the three-terminal result, held against the
// shapes they stand for: each shape is written once (X's and Y's sides and the nodes they meet in,
// 左左) and built here for every orientation pair it has, with ○ and ● exchanged on a side that is
// 右. All parts measure 1 × 1, so the record's size is the worked size of the shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "diagram/rules/three_terminal_patterns.h"
#include "graph_dump.h"

namespace {

const std::string kX = "拟组件2", kY = "拟组件3", kE = "拟组件4";

struct Shape {
    const char* code;
    std::vector<std::vector<std::string>> nodes;  // terms: Xs, Ys, xs' ys' (through a partner), E∧ E∨, S∧ S∨
    double width, height;
    int members;
    std::vector<const char*> orientations;  // the pairs the code has
};

const std::vector<const char*> kFour = {"左左", "左右", "右左", "右右"};
const std::vector<const char*> kTwo = {"左左", "左右"};

// Bridged: X's outer terminal with the supply's ∧ end, the node of E∧, the node of E∨, Y's outer
// terminal with the supply's ∨ end.
Shape bridged(const char* code, const std::string& xo, std::vector<std::string> n1, std::vector<std::string> n2,
              const std::string& yo, double w, double h, int members, const std::vector<const char*>& o = kFour) {
    n1.push_back("E∧");
    n2.push_back("E∨");
    return {code, {{xo, "S∧"}, n1, n2, {yo, "S∨"}}, w, h, members, o};
}
// Series spine: X○ and Y○ linked to the two ends of E; the ◎ sides meet with the supply's ∧ end,
// the ● sides with its ∨ end.
Shape spine(const char* code, const std::string& m1, const std::string& m2, const std::string& f1,
            const std::string& f2, double w, double h, int members) {
    return {code, {{"X○", "E∧"}, {"E∨", "Y○"}, {m1, m2, "S∧"}, {f1, f2, "S∨"}}, w, h, members, kFour};
}

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> all = {
        spine("┍", "x◎'", "y◎'", "X●", "Y●", 3.5, 4.0, 5),
        spine("┖", "x◎'", "Y◎", "X●", "y●'", 4.5, 3.125, 5),
        spine("┎", "X◎", "Y◎", "x●'", "y●'", 3.75, 2.25, 5),
        spine("┗", "x◎'", "y◎'", "x●'", "Y●", 4.5, 4.0, 6),
        spine("┏", "x◎'", "Y◎", "x●'", "y●'", 4.5, 3.125, 6),
        spine("┘", "x◎'", "y◎'", "x●'", "y●'", 4.5, 4.0, 7),
        bridged("┐", "X◎", {"X○", "Y○"}, {"X●", "Y●"}, "Y◎", 2.0, 3.25, 3, kTwo),
        bridged("┙", "X◎", {"x○'", "Y○"}, {"X●", "Y●"}, "Y◎", 3.0, 3.25, 4),
        bridged("┑", "X◎", {"x○'", "Y○"}, {"x●'", "Y●"}, "Y◎", 4.0, 3.25, 5, kTwo),
        bridged("┛", "X◎", {"x○'", "y○'"}, {"x●'", "Y●"}, "Y◎", 4.0, 3.25, 6, kTwo),
        bridged("┓", "X◎", {"x○'", "y○'"}, {"x●'", "y●'"}, "Y◎", 4.0, 3.25, 7, kTwo),
        bridged("┤", "X◎", {"X○", "Y○"}, {"X●", "Y◎"}, "Y●", 2.75, 3.125, 3),
        bridged("├", "X◎", {"x○'", "Y○"}, {"X●", "Y◎"}, "Y●", 3.75, 3.125, 4),
        bridged("┥", "X◎", {"X○", "Y○"}, {"x●'", "Y◎"}, "Y●", 3.75, 3.125, 4),
        bridged("┝", "X◎", {"X○", "y○'"}, {"X●", "Y◎"}, "Y●", 2.75, 3.125, 4),
        bridged("┦", "X◎", {"X○", "Y○"}, {"X●", "y◎'"}, "Y●", 3.75, 3.125, 4),
        bridged("┞", "X◎", {"x○'", "Y○"}, {"x●'", "Y◎"}, "Y●", 4.75, 3.125, 5),
        bridged("┧", "X◎", {"x○'", "y○'"}, {"X●", "Y◎"}, "Y●", 3.75, 3.125, 5),
        bridged("┟", "X◎", {"x○'", "Y○"}, {"X●", "y◎'"}, "Y●", 4.75, 3.125, 5),
        bridged("┨", "X◎", {"X○", "y○'"}, {"x●'", "Y◎"}, "Y●", 3.75, 3.125, 5),
        bridged("┠", "X◎", {"X○", "Y○"}, {"x●'", "y◎'"}, "Y●", 4.75, 3.125, 5),
        bridged("┩", "X◎", {"X○", "y○'"}, {"X●", "y◎'"}, "Y●", 3.75, 3.125, 5),
        bridged("┡", "X◎", {"x○'", "y○'"}, {"x●'", "Y◎"}, "Y●", 4.75, 3.125, 6),
        bridged("┪", "X◎", {"x○'", "Y○"}, {"x●'", "y◎'"}, "Y●", 5.75, 3.125, 6),
        bridged("┢", "X◎", {"x○'", "y○'"}, {"X●", "y◎'"}, "Y●", 4.75, 3.125, 6),
        bridged("┫", "X◎", {"X○", "y○'"}, {"x●'", "y◎'"}, "Y●", 4.75, 3.125, 6),
        bridged("┣", "X◎", {"x○'", "y○'"}, {"x●'", "y◎'"}, "Y●", 5.75, 3.125, 7),
        bridged("┴", "X○", {"X●", "Y○"}, {"X◎", "Y◎"}, "Y●", 3.5, 2.125, 3),
        bridged("┬", "X○", {"x●'", "Y○"}, {"X◎", "Y◎"}, "Y●", 4.5, 2.125, 4),
        bridged("┵", "X○", {"X●", "Y○"}, {"x◎'", "Y◎"}, "Y●", 4.5, 3.0, 4),
        bridged("┭", "X○", {"x●'", "Y○"}, {"x◎'", "Y◎"}, "Y●", 4.5, 3.0, 5),
        bridged("┶", "X○", {"x●'", "Y○"}, {"X◎", "y◎'"}, "Y●", 5.5, 3.0, 5),
        bridged("┮", "X○", {"x●'", "y○'"}, {"X◎", "Y◎"}, "Y●", 5.5, 2.125, 5),
        bridged("┷", "X○", {"X●", "Y○"}, {"x◎'", "y◎'"}, "Y●", 5.5, 3.0, 5),
        bridged("┯", "X○", {"x●'", "Y○"}, {"x◎'", "y◎'"}, "Y●", 5.5, 3.0, 6),
        bridged("┸", "X○", {"x●'", "y○'"}, {"x◎'", "Y◎"}, "Y●", 5.5, 3.0, 6),
        bridged("┰", "X○", {"x●'", "y○'"}, {"x◎'", "y◎'"}, "Y●", 5.5, 3.0, 7),
        bridged("┹", "X○", {"X◎", "Y○"}, {"X●", "Y◎"}, "Y●", 3.5, 3.0, 3),
        bridged("┱", "X○", {"X◎", "Y○"}, {"x●'", "Y◎"}, "Y●", 3.5, 3.0, 4),
        bridged("┺", "X○", {"x◎'", "Y○"}, {"X●", "Y◎"}, "Y●", 4.5, 3.0, 4),
        bridged("┲", "X○", {"x◎'", "Y○"}, {"x●'", "Y◎"}, "Y●", 4.5, 3.0, 5),
        bridged("┻", "X○", {"X◎", "y○'"}, {"x●'", "Y◎"}, "Y●", 3.5, 3.0, 5),
        bridged("┳", "X○", {"X◎", "Y○"}, {"x●'", "y◎'"}, "Y●", 4.5, 3.0, 5),
        bridged("╄", "X○", {"x◎'", "Y○"}, {"X●", "y◎'"}, "Y●", 5.5, 3.0, 5),
        bridged("┼", "X○", {"x◎'", "y○'"}, {"x●'", "Y◎"}, "Y●", 4.5, 3.0, 6),
        bridged("╅", "X○", {"x◎'", "Y○"}, {"x●'", "y◎'"}, "Y●", 5.5, 3.0, 6),
        bridged("┽", "X○", {"x◎'", "y○'"}, {"x●'", "y◎'"}, "Y●", 5.5, 3.0, 7),
    };
    return all;
}

// A term with ○ and ● exchanged when its side is 右.
std::string oriented(const std::string& term, bool x_right, bool y_right) {
    const bool x_side = term[0] == 'X' || term[0] == 'x', y_side = term[0] == 'Y' || term[0] == 'y';
    if (!((x_side && x_right) || (y_side && y_right))) return term;
    std::string out = term;
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"○", "●"}, {"●", "○"}}) {
        const size_t at = term.find(from);
        if (at != std::string::npos) return out.replace(at, from.size(), to);
    }
    return out;
}

// The graph of a shape as text: every part a record of size 1 × 1, X first in the nodes.
struct Built {
    std::string text;
    size_t nodes = 0;
    int counter = 0;
};
Built build(const Shape& s, bool x_right, bool y_right) {
    std::map<std::string, std::string> partner_end;  // "x○" → its element's name
    std::string links, nodes;
    int next = 5;
    auto entry = [&](const std::string& raw) -> std::string {
        const std::string t = oriented(raw, x_right, y_right);
        if (t == "S∧" || t == "S∨") return "拟电源1" + t.substr(1);
        if (t == "E∧" || t == "E∨") return kE + t.substr(1);
        const std::string mark = t.substr(1, t.size() - 1 - (t.back() == '\'' ? 1 : 0));
        const std::string own = (t[0] == 'X' || t[0] == 'x' ? kX : kY) + mark;
        if (t[0] == 'X' || t[0] == 'Y') return own;
        // Through a partner: the terminal linked to one end, the other end here.
        const std::string name = "拟组件" + std::to_string(next++);
        links += "node " + own + " " + name + "∧\n";
        return name + "∨";
    };
    Built b;
    for (const auto& n : s.nodes) {
        nodes += "node";
        for (const std::string& t : n) nodes += " " + entry(t);
        nodes += "\n";
        ++b.nodes;
    }
    b.nodes += std::count(links.begin(), links.end(), '\n');
    b.counter = next - 1;
    std::string records = kSupply;
    for (int k = 2; k < next; ++k)
        records += "record 拟组件" + std::to_string(k) + (k <= 3 ? " ≡" : " -") + " members orientations size 1 1\n";
    b.text = nodes + links + records + "counter " + std::to_string(b.counter) + "\n";
    return b;
}

TEST(PairShapeRules, EveryShapeFoldsInEachOfItsOrientationsToOneElementBetweenTheSupplyEnds) {
    for (const Shape& s : shapes())
        for (const char* pair : s.orientations) {
            const std::string o = pair;
            const bool x_right = o.substr(0, o.size() / 2) == "右", y_right = o.substr(o.size() / 2) == "右";
            const Built b = build(s, x_right, y_right);
            SCOPED_TRACE(std::string(s.code) + " " + o + "\n" + b.text);
            DiagramGraph g = parse_graph(b.text);
            ASSERT_EQ(reduce_paired_three_terminal_patterns(g), 1);
            ASSERT_EQ(g.counter, b.counter + 1);
            ASSERT_EQ(g.table.size(), size_t(b.counter + 1));
            const VirtualComponent& r = g.table.back();
            const std::string name = "拟组件" + std::to_string(b.counter + 1);
            EXPECT_EQ(r.name, name);
            EXPECT_EQ(r.code, s.code);
            EXPECT_EQ(r.orientations, (std::vector<std::string>{x_right ? "右" : "左", y_right ? "右" : "左"}));
            EXPECT_EQ(int(r.members.size()), s.members);
            EXPECT_EQ(r.members.front().rfind(kX, 0), 0u);
            EXPECT_EQ(r.members.back().rfind(kY, 0), 0u);
            EXPECT_EQ(r.width, s.width);
            EXPECT_EQ(r.height, s.height);
            // Only the new ends are left, beside the supply's ends; every other node is empty.
            ASSERT_EQ(g.nodes.size(), b.nodes);
            for (const Node& n : g.nodes) {
                if (n.terminals.empty()) continue;
                const bool up = n.terminals == std::vector<std::string>{name + "∧", "拟电源1∧"};
                const bool down = n.terminals == std::vector<std::string>{name + "∨", "拟电源1∨"};
                EXPECT_TRUE(up || down) << dump_graph(g);
            }
        }
}

}  // namespace

namespace {

// "┛" has rules for 左左 and 左右 only: with X 右 its shape is a different circuit, and no ┛ rule
// folds it.
TEST(PairShapeRules, TheOpenCornerHasNoRulesWithXTurned) {
    const Shape* corner = nullptr;
    for (const Shape& s : shapes())
        if (std::string(s.code) == "┛") corner = &s;
    ASSERT_NE(corner, nullptr);
    for (bool y_right : {false, true}) {
        const Built b = build(*corner, true, y_right);
        SCOPED_TRACE(b.text);
        DiagramGraph g = parse_graph(b.text);
        EXPECT_EQ(reduce_paired_three_terminal_patterns(g), 0);
        EXPECT_EQ(dump_graph(g), dump_graph(parse_graph(b.text)));
    }
}

}  // namespace
