// Edge cases of the templates of the codes the rules around one three-terminal element make.
#include <gtest/gtest.h>

#include <algorithm>

#include "diagram/templates/draw_element.h"

namespace {

// Stand-in members ("?" has no template, so only their boxes show); X is always 拟组件2.
struct Scene {
    std::vector<VirtualComponent> table = {{"拟电源1", "?", {}, {}, 0, 1, 1}};
    std::string add(const std::string& code, double w, double h, std::vector<std::string> members = {},
                    std::vector<std::string> orientations = {}) {
        std::string n = "拟组件" + std::to_string(table.size() + 1);
        table.push_back({n, code, std::move(members), std::move(orientations), 0, w, h});
        return n;
    }
    DiagramOps draw(const std::string& terminal, double wu, double hu) const {
        DiagramDrawInputs in;
        in.element_table = &table;
        DiagramOps ops;
        draw_diagram_element(ops, in, terminal, 0, 0, wu * 96, hu * 56);
        return ops;
    }
};

std::vector<std::string> of_kind(const DiagramOps& ops, DiagramOpKind kind) {
    std::vector<std::string> out;
    for (const DiagramOp& op : ops)
        if (op.kind == kind) out.push_back(describe_diagram_op(op));
    return out;
}
bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// An element of the code with X (2 × 1) and n − 1 two-terminal members of 1 × 1; its size in units.
std::string element_of(Scene& s, const std::string& code, int n, double wu, double hu) {
    std::vector<std::string> members = {s.add("?", 2, 1) + "○"};
    for (int k = 1; k < n; ++k) members.push_back(s.add("?", 1, 1) + "∧");
    return s.add(code, wu, hu, members, {"左"});
}

TEST(SingleElementTemplates, MarksOtherThanTheEndsDrawNothingOrOnlyStubs) {
    struct Case { const char* code; int members; size_t lines; };
    const Case cases[] = {{"α", 2, 0}, {"γ", 2, 0}, {"ζ", 3, 0}, {"β", 3, 0}, {"ε", 2, 2}, {"☆", 3, 2},
                          {"△", 4, 2}, {"◇", 5, 2}, {"★", 4, 2}, {"▲", 5, 2}, {"◆", 6, 2}, {"≮", 3, 2},
                          {"∪", 4, 2}, {"∝", 4, 2}, {"≌", 5, 2}, {"≯", 4, 2}, {"∩", 5, 2}, {"∞", 5, 2},
                          {"∽", 6, 2}};
    for (const Case& c : cases) {
        Scene s;
        const std::string e = element_of(s, c.code, c.members, 4, 3);
        const DiagramOps ops = s.draw(e + "○", 4, 3);
        EXPECT_EQ(of_kind(ops, DiagramOpKind::Line).size(), c.lines) << c.code;
        EXPECT_TRUE(of_kind(ops, DiagramOpKind::Member).empty()) << c.code;
        EXPECT_TRUE(of_kind(ops, DiagramOpKind::Dot).empty()) << c.code;
    }
}

TEST(SingleElementTemplates, GammaHasOneStubOnTheSideAwayFromItsEntry) {
    Scene s;
    const std::string e = element_of(s, "γ", 2, 3.25, 1.25);  // w1 + w2 + 0.25
    // W = 312, H = 70: the right stub from xr = 288 at ym = 35; no stub from x = 0.
    const auto up = of_kind(s.draw(e + "∧", 3.25, 1.25), DiagramOpKind::Line);
    EXPECT_TRUE(has(up, "line 288,35 312,35"));
    EXPECT_FALSE(has(up, "line 0,35 24,35"));
    const auto down = of_kind(s.draw(e + "∨", 3.25, 1.25), DiagramOpKind::Line);
    EXPECT_TRUE(has(down, "line 24,35 0,35") || has(down, "line 0,35 24,35"));
    EXPECT_FALSE(has(down, "line 288,35 312,35"));
}

// ∝ (X, M2 on top, M3 and M4 below): the left rail starts at the stubs when X's row middle lies
// below them, else at that middle; the dot sits at the other of the two.
TEST(SingleElementTemplates, RailStartFollowsTheMiddleOfXsRow) {
    struct Case { double h1, h2, h3; std::string rail, dot; };
    const Case cases[] = {
        // H = 4 units (224 px): the middle of X's row at 140 lies below ym = 112.
        {1, 2, 1, "line 24,112 24,196", "dot 24,140"},
        // X's row middle at 84, above ym.
        {1, 1, 2, "line 24,84 24,168", "dot 24,112"},
        // Exactly at ym (2 + 0.5 of 5 units): the rail starts at that middle, the dot at ym.
        {1, 2, 2, "line 24,140 24,224", "dot 24,140"},
    };
    for (const Case& c : cases) {
        Scene s;
        const std::string x = s.add("?", 1, c.h1);
        const std::string m2 = s.add("?", 1, c.h2), m3 = s.add("?", 1, c.h3), m4 = s.add("?", 1, 1);
        const double hu = c.h2 + c.h1 + std::max(c.h3, 1.0);
        const std::string e = s.add("∝", 2.5, hu, {x + "○", m2 + "∧", m3 + "∧", m4 + "∧"}, {"右"});
        const DiagramOps ops = s.draw(e + "∧", 2.5, hu);
        EXPECT_TRUE(has(of_kind(ops, DiagramOpKind::Line), c.rail)) << c.h2;
        EXPECT_TRUE(has(of_kind(ops, DiagramOpKind::Dot), c.dot)) << c.h2;
    }
}

// Drawn for ∨, ★, ▲ and ◆ keep M2 as it is, left of X; the other two-terminal members turn round.
TEST(SingleElementTemplates, StarFamiliesKeepTheirMiddleMemberForTheOtherEnd) {
    for (const char* code : {"★", "▲", "◆"}) {
        Scene s;
        const int n = std::string(code) == "★" ? 4 : std::string(code) == "▲" ? 5 : 6;
        const std::string e = element_of(s, code, n, n + 1.5, 3);
        const DiagramOps ops = s.draw(e + "∨", n + 1.5, 3);
        int x_of_m2 = -1, x_of_x = -1;
        for (const DiagramOp& op : ops) {
            if (op.kind != DiagramOpKind::Member) continue;
            if (op.terminal == "拟组件3∧") x_of_m2 = op.x1;
            if (op.terminal == "拟组件2○") {
                x_of_x = op.x1;
                EXPECT_EQ(op.orientation, "右") << code;
            }
            if (op.terminal.rfind("拟组件", 0) == 0 && op.terminal != "拟组件3∧" && op.terminal != "拟组件2○")
                EXPECT_EQ(op.terminal.substr(op.terminal.size() - 3), "∨") << code << " " << op.terminal;
        }
        EXPECT_GE(x_of_m2, 0) << code;
        EXPECT_LT(x_of_m2, x_of_x) << code;
    }
}

}  // namespace
