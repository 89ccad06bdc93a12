// The templates' own edge cases: where members, lines and dots land for chosen elements.
#include <gtest/gtest.h>

#include <algorithm>

#include "diagram/templates/draw_element.h"
#include "diagram/templates/draw_primitives.h"
#include "template_scene.h"

// flip_orientation turns 左 into 右 and back. Any other text, even one holding 左 beside other
// characters, gives the empty string.
TEST(DiagramPrimitives, FlipTurnsOnlyTheTwoOrientations) {
    const std::pair<const char*, const char*> cases[] = {{"左", "右"}, {"右", "左"}, {"左右", ""}, {" 左", ""}, {"", ""}};
    for (auto [in, out] : cases) EXPECT_EQ(flip_orientation(in), out) << in;
}

TEST(DiagramPrimitives, PixelsTruncateTowardZeroAndFloorCountsNearWholes) {
    EXPECT_EQ(to_pixel(2.9), 2);
    EXPECT_EQ(to_pixel(-2.9), -2);
    EXPECT_EQ(floor_pixel(-2.5), -3);
    EXPECT_EQ(floor_pixel(2.9999999999995), 3);
    EXPECT_EQ(floor_pixel(2.99999), 2);
}

// The group's members sit one after another from the draw origin (10, 20), 96 px each. Direction 0
// draws them as stored. Direction 1 reverses their order and turns each mark to ∨. Direction 2
// draws no member.
TEST(SupplyGroupTemplate, MembersByPowerDirection) {
    struct Case { std::vector<std::string> m; int direction; std::vector<std::string> expected; };
    const Case cases[] = {
        {{"", "电源1∧", ""}, 0, {"member 电源1∧ 10,20 96x56 lead 0 "}},
        {{"", "电源1∧", ""}, 1, {"member 电源1∨ 10,20 96x56 lead 0 "}},
        {{"", "电源1∧", "开关1∧"}, 0, {"member 电源1∧ 10,20 96x56 lead 0 ", "member 开关1∧ 106,20 96x56 lead 0 "}},
        {{"", "电源1∧", "开关1∧"}, 1, {"member 开关1∨ 10,20 96x56 lead 0 ", "member 电源1∨ 106,20 96x56 lead 0 "}},
        {{"", "电源1∧", "开关1∧"}, 2, {}},
    };
    for (const Case& c : cases) {
        Scene s;
        s.power_direction = c.direction;
        // The group is one unit wide per drawn member, so two units when the third entry holds a
        // switch.
        double wu = c.m[2].empty() ? 1 : 2;
        // The record replaces the scene's first table entry, so each case draws a group of its
        // own.
        s.table[0] = {"拟电源1", "*", c.m, {}, 0, wu, 1};
        EXPECT_EQ(members(s.draw("拟电源1∧", 10, 20, wu * 96, 56)), c.expected) << c.direction;
    }
}

// a is 1 unit (96 px) and b 2 units (192 px). For ∧ the members run in stored order with their own
// marks. For ∨ the order reverses and each mark turns, b∨ becoming b∧ at x = 0 and a∧ becoming a∨
// at x = 192. The ○ mark draws nothing.
TEST(SeriesTemplate, MembersFollowEachOtherAndReverseForTheOtherEnd) {
    Scene s;
    std::string a = s.part(1, 1), b = s.part(2, 1);
    std::string e = s.element("-", {a + "∧", b + "∨"}, {}, 3, 1);
    EXPECT_EQ(members(s.draw(e + "∧", 0, 0, 288, 56)),
              (std::vector<std::string>{"member " + a + "∧ 0,0 96x56 lead 0 ", "member " + b + "∨ 96,0 192x56 lead 0 "}));
    EXPECT_EQ(members(s.draw(e + "∨", 0, 0, 288, 56)),
              (std::vector<std::string>{"member " + b + "∧ 0,0 192x56 lead 0 ", "member " + a + "∨ 192,0 96x56 lead 0 "}));
    EXPECT_TRUE(s.draw(e + "○", 0, 0, 288, 56).empty());
}

// With rows 1 and 2 units high in a 168 px box, the rails run from the first row's middle (28) to
// the second's (56 + 56 = 112), and the stubs sit at the box's middle (84). The members are 96 − 2
// × 24 = 48 px wide between the rails, and the right stub ends at 97, one pixel past the box.
TEST(ParallelTemplate, RailsRunBetweenRowMiddlesAndTheRightStubPassesTheBox) {
    Scene s;
    std::string a = s.part(1, 1), b = s.part(1, 2);
    std::string e = s.element("|", {a + "∧", b + "∧"}, {}, 1, 3);
    DiagramOps ops = s.draw(e + "∧", 0, 0, 96, 168);
    EXPECT_EQ(lines(ops), (std::vector<std::string>{"line 0,84 24,84", "line 72,84 97,84", "line 24,28 24,112",
                                                    "line 72,28 72,112"}));
    EXPECT_EQ(dots(ops), (std::vector<std::string>{"dot 24,84", "dot 72,84"}));
    // For ∨ the first member stays at x = 24, with its mark turned.
    EXPECT_EQ(members(s.draw(e + "∨", 0, 0, 96, 168))[0], "member " + a + "∨ 24,0 48x56 lead 0 ");
    EXPECT_EQ(members(s.draw(e + "◎", 0, 0, 96, 168)).size(), 0u);
    EXPECT_EQ(lines(s.draw(e + "◎", 0, 0, 96, 168)).size(), 4u) << "another mark still draws the lines";
}

// Five 1 × 1 members in a 4 × 3 unit box. Member 3, the cross member, is drawn alike for both
// ends. For ∨, member 2 comes first with its mark turned.
TEST(BridgeTemplate, CrossMemberKeepsItsPlaceAndDirectionForTheOtherEnd) {
    Scene s;
    std::vector<std::string> m;
    for (int k = 0; k < 5; ++k) m.push_back(s.part(1, 1) + "∧");
    std::string e = s.element("#", m, {}, 4, 3);
    auto up = members(s.draw(e + "∧", 0, 0, 384, 168)), down = members(s.draw(e + "∨", 0, 0, 384, 168));
    ASSERT_EQ(up.size(), 5u);
    ASSERT_EQ(down.size(), 5u);
    EXPECT_EQ(up[2], down[2]);
    // substr drops the last three bytes, the UTF-8 encoding of the ∧ mark, leaving the part's name
    // so its ∨ form can be searched for.
    EXPECT_NE(down[0].find(m[1].substr(0, m[1].size() - 3) + "∨"), std::string::npos) << down[0];
    EXPECT_EQ(lines(s.draw(e + "●", 0, 0, 384, 168)).size(), 2u) << "another mark: stubs only";
}

// Two switches in a 240 × 126 box stagger down and right: the second sits one row (56 px) lower
// and one column (96 px) further right than the first. The dots mark where the middle lead meets
// the bus at y = 14 and where the side buses cross the box's middle at y = 63.
TEST(BankTemplates, TwoSwitchBankAtItsSize) {
    Scene s;
    std::string e = s.element("≡", {"双掷1○", "双掷2○"}, {}, 2.5, 2.25);
    DiagramOps ops = s.draw(e + "○", 0, 0, 240, 126, 0, "左");
    EXPECT_EQ(members(ops), (std::vector<std::string>{"member 双掷1○ 24,14 96x56 lead 0 左",
                                                      "member 双掷2○ 120,70 96x56 lead 0 左"}));
    EXPECT_TRUE(has(lines(ops), "line 120,0 120,14")) << "middle lead up to the bus";
    EXPECT_TRUE(has(lines(ops), "line 72,14 168,14")) << "the middle bus";
    EXPECT_TRUE(has(lines(ops), "line 24,42 24,98") && has(lines(ops), "line 216,42 216,98")) << "side buses";
    EXPECT_EQ(dots(ops), (std::vector<std::string>{"dot 120,14", "dot 24,63", "dot 216,63"}));
}

// Drawn 右, the outer switches keep 右 while the middle one, marked ●, takes 左. Side 2 leaves only
// the stubs, and side 1 moves the first switch to the top edge with lead 1.
TEST(BankTemplates, MiddleMemberGetsItsDotsAndOuterOrientationIsTurned) {
    Scene s;
    std::string e = s.element("≡", {"双掷1○", "双掷2●", "双掷3○"}, {}, 3.5, 3.25);
    DiagramOps ops = s.draw(e + "○", 0, 0, 336, 182, 0, "右");
    auto m = members(ops);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[1], "member 双掷2● 120,70 96x56 lead 0 左") << "a member ending in ● takes the opposite";
    EXPECT_EQ(m[2], "member 双掷3○ 216,126 96x56 lead 0 右");
    EXPECT_EQ(dots(ops).size(), 6u);
    EXPECT_EQ(lines(s.draw(e + "○", 0, 0, 336, 182, 2, "右")).size(), 2u) << "side 2: the two stubs only";
    EXPECT_EQ(members(s.draw(e + "○", 0, 0, 336, 182, 1, "右"))[0], "member 双掷1○ 24,0 96x56 lead 1 右");
}

// For ∨, ∴, ∵, ^ and ~ draw nothing at all. For ◎, / and ! draw only the two stubs.
TEST(BankTemplates, MarksThatDrawNothingOrOnlyStubs) {
    Scene s;
    std::string hang_a = s.element("∴", {"双掷1○", "双掷2○"}, {"左"}, 2.5, 2.25);
    std::string hang_b = s.element("∵", {"双掷1○", "双掷2○"}, {"左"}, 2.75, 2.375);
    std::string slash = s.element("/", {"双掷1○", "双掷2○"}, {"左"}, 2.75, 2.375);
    std::string branch = s.element("!", {"双掷1◎", "灯1∧"}, {"左"}, 2, 2.25);
    std::string hat = s.element("^", {"双掷1◎", "灯1∧", "灯2∧"}, {"左"}, 2.5, 2.125);
    std::string tilde = s.element("~", {"双掷1○", "灯1∧", "灯2∧"}, {"左"}, 2.25, 2);
    for (const std::string& e : {hang_a, hang_b, hat, tilde}) EXPECT_TRUE(s.draw(e + "∨", 0, 0, 240, 126).empty()) << e;
    for (const std::string& e : {slash, branch}) {
        DiagramOps ops = s.draw(e + "◎", 0, 0, 240, 126);
        EXPECT_EQ(lines(ops).size(), 2u) << e;
        EXPECT_TRUE(members(ops).empty()) << e;
    }
    auto slash_up = members(s.draw(slash + "∧", 0, 0, 264, 133)), slash_down = members(s.draw(slash + "∨", 0, 0, 264, 133));
    // For ∧ the first switch starts at x = 48. For ∨ it moves to x = 24 and its orientation turns.
    EXPECT_EQ(slash_up[0], "member 双掷1○ 48,21 96x56 lead 0 左");
    EXPECT_EQ(slash_down[0], "member 双掷1○ 24,21 96x56 lead 0 右") << "not the mirror: the members keep their order";
}

// The switch sits on the lower row and the lamp on the upper row at x = 120. That leaves 24 px, a
// quarter unit, between the lamp's end at 216 and the bus at 240, where the right stub ends. ∨
// turns the switch to 右, and ◎ draws the lamp alone.
TEST(BranchTemplates, BranchAtTheMiddleTerminalLeavesAQuarterUnitFree) {
    Scene s;
    std::string e = s.element("$", {"双掷1○", "灯1∧"}, {"左"}, 2.75, 2);
    DiagramOps ops = s.draw(e + "∧", 0, 0, 264, 112);
    EXPECT_EQ(members(ops), (std::vector<std::string>{"member 双掷1○ 24,56 96x56 lead 0 左", "member 灯1∧ 120,0 96x56 lead 0 "}));
    EXPECT_TRUE(has(lines(ops), "line 264,56 240,56")) << "right stub ends at the bus, 24 px past the branch";
    EXPECT_EQ(members(s.draw(e + "∨", 0, 0, 264, 112))[0], "member 双掷1○ 24,56 96x56 lead 0 右");
    EXPECT_EQ(members(s.draw(e + "◎", 0, 0, 264, 112)), (std::vector<std::string>{"member 灯1∧ 120,0 96x56 lead 0 "}));
}

TEST(AcrossTemplates, VariantsByThirdLeadAndOrientation) {
    Scene s;
    std::string x = s.part(1, 1), d = s.part(1, 1);
    std::string e = s.element("┾", {x + "○", d + "∧"}, {"左"}, 2.5, 2.375);
    // No side and no orientation: the two stubs only.
    EXPECT_EQ(lines(s.draw(e + "○", 0, 0, 240, 133)), (std::vector<std::string>{"line 0,66 24,66", "line 240,66 216,66"}));
    // Side 1: the element's third lead leaves at the bottom and ends one pixel below the box.
    EXPECT_TRUE(has(lines(s.draw(e + "○", 0, 0, 240, 133, 1, "左")), "line 120,134 120,119"));
    // Side 0 runs the third lead from the top edge down to the bus at y = 14.
    EXPECT_TRUE(has(lines(s.draw(e + "○", 0, 0, 240, 133, 0, "左")), "line 120,0 120,14"));
    // "右" mirrors: M2 from its other end on the right, M1 keeps the element's orientation.
    EXPECT_EQ(members(s.draw(e + "○", 0, 0, 240, 133, 0, "右")),
              (std::vector<std::string>{"member " + d + "∨ 120,21 96x56 lead 0 ", "member " + x + "○ 24,77 96x56 lead 0 右"}));
    // Drawn 左, ╆ keeps M2's ∧ mark with M2 on the upper row, and puts M1 below at y = 77.
    std::string f = s.element("╆", {x + "○", d + "∧"}, {"左"}, 2.5, 2.375);
    EXPECT_EQ(members(s.draw(f + "○", 0, 0, 240, 133, 0, "左")),
              (std::vector<std::string>{"member " + d + "∧ 120,21 96x56 lead 0 ", "member " + x + "○ 24,77 96x56 lead 0 左"}));
}

TEST(AcrossTemplates, UpperRowNarrowerThanTheBottomMemberGetsItsWire) {
    Scene s;
    std::string x = s.part(1, 1), narrow = s.part(1, 1), wide = s.part(3, 1);
    std::string e = s.element("╁", {x + "○", wide + "∧", narrow + "∧"}, {"左"}, 3.5, 3.375);
    // Upper row: M3 then M1, 2 units; M2 is 3 units: a wire at M1's lead level to the right rail.
    EXPECT_TRUE(has(lines(s.draw(e + "○", 0, 0, 336, 189, 0, "左")), "line 216,105 312,105"));
    EXPECT_TRUE(has(lines(s.draw(e + "○", 0, 0, 336, 189, 0, "右")), "line 216,49 312,49"))
        << "the 右 variant keeps the rows flush left: the extra wire is on the right too";
    std::string g = s.element("╁", {x + "○", narrow + "∧", narrow + "∧"}, {"左"}, 2.5, 3.375);
    // With both rows 1 unit wide in a 2.5 unit box, the upper row fills its width: nine lines and
    // no extra wire.
    EXPECT_EQ(lines(s.draw(g + "○", 0, 0, 240, 189, 0, "左")).size(), 9u) << "no extra wire when the rows fill it";
}

TEST(AcrossTemplates, FourMemberRailsReachTheBottomMember) {
    Scene s;
    std::string x = s.part(1, 2), e2 = s.part(1, 3), d = s.part(1, 1), c = s.part(1, 1);
    // Heights of 2, 3, 1 and 1 units in a 357 px box. Both rails start at y = 49 and must reach
    // down to M2's lead level.
    std::string e = s.element("╂", {x + "○", e2 + "∧", d + "∧", c + "∧"}, {"左"}, 3.5, 6.375);
    DiagramOps ops = s.draw(e + "○", 0, 0, 336, 357, 0, "左");
    // M2's lead level: y + H − h2×sy/2 = 357 − 84 = 273.
    EXPECT_TRUE(has(lines(ops), "line 24,49 24,273") && has(lines(ops), "line 312,49 312,273"));
}

TEST(PairTemplates, RightRailFollowsTheRowMiddles) {
    Scene s;
    std::string x = s.part(1, 1), y2 = s.part(1, 1), m2 = s.part(1, 1), m3 = s.part(1, 1), tall = s.part(1, 3);
    std::string even = s.element("ㄩ", {x + "○", m2 + "∧", m3 + "∧", y2 + "○"}, {"左", "右"}, 2.5, 4);
    DiagramOps ops = s.draw(even + "∧", 0, 0, 240, 224);
    // c1 = 3H/8 = 84 above mid, c4 = 5H/8 = 140 below it: the rail runs c1 to c4, the dot at mid.
    EXPECT_TRUE(has(lines(ops), "line 216,84 216,140"));
    EXPECT_TRUE(has(dots(ops), "dot 216,112"));
    auto m = members(ops);
    // X sits on the upper middle row with lead 0 and 左, and Y2 below it with lead 1 and 右,
    // following the element's two orientations.
    EXPECT_EQ(m[2], "member " + x + "○ 120,56 96x56 lead 0 左");
    EXPECT_EQ(m[3], "member " + y2 + "○ 120,112 96x56 lead 1 右");
    auto mirrored = members(s.draw(even + "∨", 0, 0, 240, 224));
    EXPECT_EQ(mirrored[0], "member " + x + "○ 24,56 96x56 lead 0 右") << "leads stay, orientations turn";
    EXPECT_EQ(mirrored[1], "member " + y2 + "○ 24,112 96x56 lead 1 左");
    std::string high = s.element("ㄩ", {x + "○", tall + "∧", m3 + "∧", y2 + "○"}, {"左", "右"}, 2.5, 6);
    DiagramOps h = s.draw(high + "∧", 0, 0, 240, 336);
    // m2 three units high: c1 = 196 lies below mid = 168; the rail runs mid to c4 = 252, the dot at c1.
    EXPECT_TRUE(has(lines(h), "line 216,168 252,168") == false);
    EXPECT_TRUE(has(lines(h), "line 216,168 216,252"));
    EXPECT_TRUE(has(dots(h), "dot 216,196"));
    // ◎ leaves only the two stubs.
    EXPECT_EQ(lines(s.draw(even + "◎", 0, 0, 240, 224)).size(), 2u);
}

// For ∨ the bottom row reads right to left: M3 with its mark turned at x = 24, then Y2, which
// keeps its ● and lead 1 but turns to 右. X also turns to 右, and M2, alone on the top row, moves to
// x = 216 with its mark turned.
TEST(PairTemplates, BottomRowReversedForTheOtherEnd) {
    Scene s;
    std::string x = s.part(1, 1), y2 = s.part(1, 1), m2 = s.part(1, 1), m3 = s.part(1, 1);
    std::string e = s.element("ㄝ", {x + "○", m2 + "∧", m3 + "∧", y2 + "●"}, {"左", "左"}, 3.5, 3.125);
    auto m = members(s.draw(e + "∨", 0, 0, 336, 175));
    EXPECT_EQ(m, (std::vector<std::string>{"member " + m3 + "∨ 24,112 96x56 lead 0 ", "member " + y2 + "● 120,112 96x56 lead 1 右",
                                           "member " + x + "○ 120,56 96x56 lead 0 右", "member " + m2 + "∨ 216,0 96x56 lead 0 "}));
}

TEST(PairTemplates, AcrossWithWideBottomMemberAndUnknownVariants) {
    Scene s;
    std::string x = s.part(1, 1), wide = s.part(3, 1), one = s.part(1, 1);
    std::string e = s.element("╉", {x + "○", wide + "∧", one + "∧"}, {"左"}, 3.5, 3.375);
    // t = 21, c1 = t + h3 + h1/2 = 105: the wire from m1's right end (L + w3 + w1 = 216) to R = 312.
    EXPECT_TRUE(has(lines(s.draw(e + "○", 0, 0, 336, 189, 0, "右")), "line 216,105 312,105"));
    // With both lower members 1 unit wide the rows fill the box, so no zero-length wire appears.
    std::string g = s.element("╉", {x + "○", one + "∧", one + "∧"}, {"左"}, 2.5, 3.375);
    EXPECT_FALSE(has(lines(s.draw(g + "○", 0, 0, 240, 189, 0, "右")), "line 216,105 216,105"));
    // Orientation 上 and side 3 are not variants of ╉ and leave only the two stubs.
    EXPECT_EQ(lines(s.draw(g + "○", 0, 0, 240, 189, 0, "上")).size(), 2u);
    EXPECT_EQ(lines(s.draw(g + "○", 0, 0, 240, 189, 3, "左")).size(), 2u);
    EXPECT_EQ(members(s.draw(g + "○", 0, 0, 240, 189, 1, "右"))[1], "member " + x + "○ 120,56 96x56 lead 1 右")
        << "m1 takes the element's own third lead and orientation";
}

TEST(BranchTemplates, JoinedEndsAndHangingBranches) {
    Scene s;
    std::string a = s.part(1, 1), b = s.part(1, 1);
    std::string at = s.element("@", {a + "∧"}, {}, 1.25, 1.125);
    EXPECT_EQ(s.draw(at + "∧", 0, 0, 120, 63), s.draw(at + "∨", 0, 0, 120, 63)) << "the mark is not tested";
    // & with two members: for ∧ both are drawn, with the left stub at the box's middle (56) and a
    // rail from the first row's middle (28) to the second's (84). For ∨ no member is drawn and
    // only two lines remain.
    std::string hang = s.element("&", {a + "∧", b + "∧"}, {}, 1.25, 2);
    DiagramOps up = s.draw(hang + "∧", 0, 0, 120, 112);
    EXPECT_EQ(members(up).size(), 2u);
    EXPECT_EQ(lines(up), (std::vector<std::string>{"line 0,56 24,56", "line 24,28 24,84"}));
    EXPECT_TRUE(members(s.draw(hang + "∨", 0, 0, 120, 112)).empty());
    EXPECT_EQ(lines(s.draw(hang + "∨", 0, 0, 120, 112)).size(), 2u);
}

// A ╂ record holding only X, though the code takes four members: X is still drawn at (120, 77)
// with the element's orientation, together with lines, while the three members the record lacks
// are not drawn.
TEST(AcrossTemplates, RecordShortOfMembersDrawsThoseItHas) {
    Scene s;
    std::string x = s.part(1, 1);
    std::string e = s.element("╂", {x + "○"}, {}, 2.5, 2.375);
    DiagramOps ops = s.draw(e + "○", 0, 0, 240, 133, 0, "左");
    EXPECT_EQ(members(ops), (std::vector<std::string>{"member " + x + "○ 120,77 96x56 lead 0 左"}));
    EXPECT_FALSE(lines(ops).empty());
}
