// Edge cases of the templates of the codes the rules around one three-terminal element make.
#include <gtest/gtest.h>

#include <algorithm>

#include "template_scene.h"

namespace {

// Draws at (0, 0) in a box of the given size in units.
DiagramOps draw_units(const Scene& s, const std::string& terminal, double wu, double hu) {
    return s.draw(terminal, 0, 0, wu * 96, hu * 56);
}

// An element of the code with X (2 × 1) and n − 1 two-terminal members of 1 × 1; its size in units.
std::string element_of(Scene& s, const std::string& code, int n, double wu, double hu) {
    std::vector<std::string> members = {s.part(2, 1) + "○"};
    for (int k = 1; k < n; ++k) members.push_back(s.part(1, 1) + "∧");
    return s.element(code, members, {"左"}, wu, hu);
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
        const DiagramOps ops = draw_units(s, e + "○", 4, 3);
        EXPECT_EQ(of_kind(ops, DiagramOpKind::Line).size(), c.lines) << c.code;
        EXPECT_TRUE(of_kind(ops, DiagramOpKind::Member).empty()) << c.code;
        EXPECT_TRUE(of_kind(ops, DiagramOpKind::Dot).empty()) << c.code;
    }
}

TEST(SingleElementTemplates, GammaHasOneStubOnTheSideAwayFromItsEntry) {
    Scene s;
    const std::string e = element_of(s, "γ", 2, 3.25, 1.25);  // w1 + w2 + 0.25
    // W = 312, H = 70: the right stub from xr = 288 at ym = 35; no stub from x = 0.
    const auto up = of_kind(draw_units(s, e + "∧", 3.25, 1.25), DiagramOpKind::Line);
    EXPECT_TRUE(has(up, "line 288,35 312,35"));
    EXPECT_FALSE(has(up, "line 0,35 24,35"));
    const auto down = of_kind(draw_units(s, e + "∨", 3.25, 1.25), DiagramOpKind::Line);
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
        const std::string x = s.part(1, c.h1);
        const std::string m2 = s.part(1, c.h2), m3 = s.part(1, c.h3), m4 = s.part(1, 1);
        const double hu = c.h2 + c.h1 + std::max(c.h3, 1.0);
        const std::string e = s.element("∝", {x + "○", m2 + "∧", m3 + "∧", m4 + "∧"}, {"右"}, 2.5, hu);
        const DiagramOps ops = draw_units(s, e + "∧", 2.5, hu);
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
        const DiagramOps ops = draw_units(s, e + "∨", n + 1.5, 3);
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
