// Geometry table: the hit boxes and anchors the editor and the pictures share.
#include <gtest/gtest.h>

#include "model/apparatus_geometry.h"
#include "tests/common/part_builder.h"

namespace {

// Where the table cases stand: off the origin, so that offsets and positions cannot be mixed up.
constexpr int kX = 100, kY = 200;

// slot is the expected terminal index on parts with several ranges, and -1 where the found
// terminal has none.
struct TerminalCase {
    const char* kind;
    int state;
    int aux;
    int dx, dy;        // pointer offset from the origin
    const char* mark;  // "" = no terminal
    int slot;
};

// The cases sit on box edges: for the first kind, offset 43 hits and 44 misses. Where two boxes
// share an edge, the earlier table entry wins. Double-range meters with aux 1 report the range's
// slot. Supply terminals depend on state and aux, and for state 6 a slanting line splits ∧ from ∨
// between x 116 and 117. One rheostat terminal lies at a negative offset.
TEST(ApparatusGeometry, TerminalBoxesDecideInTableOrder) {
    const TerminalCase cases[] = {
        {"开关", 0, 0, 43, 62, "∧", -1},
        {"开关", 0, 0, 44, 62, "", -1},
        {"开关", 0, 0, 109, 62, "∨", -1},
        {"电热烧瓶", 0, 0, 60, 225, "∧", -1},  // shared edge: first box wins
        {"流表双", 0, 1, 101, 139, "", -1},
        {"流表双", 0, 1, 102, 139, "∧", 2},
        {"流表双", 0, 1, 74, 139, "∧", 1},
        {"压表双", 0, 1, 29, 139, "∨", 0},
        {"电源", 3, 0, 216, 17, "∨", -1},
        {"电源", 3, 0, 72, 17, "", -1},
        {"电源", 3, 1, 0, 17, "∨", -1},
        {"电源", 0, 1, 21, 5, "∨", -1},
        {"电源", 5, 2, 115, 60, "", -1},
        {"电源", 6, 0, 116, 36, "∧", -1},  // on the slanting line: b >= a - 80 side
        {"电源", 6, 0, 117, 36, "∨", -1},
        {"电源", 6, 1, 116, 64, "∨", -1},
        {"二极管", 0, 1, 43, 143, "∨", -1},
        {"二极管", 0, 2, 43, 143, "", -1},
        {"电灯", 0, 0, 22, 107, "", -1},   // left box ends at 106
        {"电灯", 0, 0, 128, 116, "∨", -1},
        {"变阻器", 50, 0, 160, 36, "", -1},  // right lower box starts at 37
        {"变阻器", 50, 0, -11, -8, "左∨", -1},
        {"多用表", 1, 1, 70, 200, "", -1},
    };
    for (const TerminalCase& tc : cases) {
        Component c = make_part(tc.kind).state(tc.state).aux(tc.aux).at(kX, kY).build();
        // terminal_at takes area coordinates, so the offsets are added to the part's position.
        // Placing the part at 100, 200 makes a mix-up of offset and position fail.
        auto t = terminal_at(c, c.x + tc.dx, c.y + tc.dy);
        SCOPED_TRACE(std::string(tc.kind) + " " + std::to_string(tc.dx) + "," + std::to_string(tc.dy));
        // An empty mark means the point must hit no terminal.
        if (!*tc.mark) {
            EXPECT_FALSE(t.has_value());
            continue;
        }
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->mark, tc.mark);
        EXPECT_EQ(t->slot, tc.slot);
    }
}

TEST(ApparatusGeometry, BenchTerminalsTravelWithTheClips) {
    // With state 106 and aux 428, the anchors lie at offsets 123 and 454. The ∧ box begins at
    // offset 103, so 102 misses.
    Component bench = make_part("电阻测试").state(106).aux(428).at(kX, kY).build();
    EXPECT_EQ(*terminal_anchor(bench, "∧"), (Point{100 + 123, 200 + 17}));
    EXPECT_EQ(*terminal_anchor(bench, "∨"), (Point{100 + 454, 200 + 17}));
    EXPECT_EQ(terminal_at(bench, 100 + 103, 200)->mark, "∧");
    EXPECT_FALSE(terminal_at(bench, 100 + 102, 200).has_value());
}

TEST(ApparatusGeometry, DoubleRangeMeterAnchorFollowsTheRangeInUse) {
    // The ∧ anchor moves with state: state 2 puts it at 121, 139 and state 1 at 74, 139, matching
    // the slot boxes tested above.
    Component meter = make_part("流表双").state(2).aux(1).build();
    EXPECT_EQ(*terminal_anchor(meter, "∧"), (Point{121, 139}));
    meter.state = 1;
    EXPECT_EQ(*terminal_anchor(meter, "∧"), (Point{74, 139}));
}

TEST(ApparatusGeometry, BodyBoxesByKindAndSupplyState) {
    // The body box depends on kind and supply state: the same kind hits at one point in state 4,
    // and misses other points in states 3, 5 and 8. The annotation kind has no body hit at 1, 1.
    EXPECT_TRUE(point_in_body(make_part("电源").state(4).build(), 288, 34));
    EXPECT_FALSE(point_in_body(make_part("电源").state(3).build(), 217, 10));
    EXPECT_FALSE(point_in_body(make_part("电源").state(5).build(), 10, 29));
    EXPECT_TRUE(point_in_body(make_part("电灯").build(), 153, 30));
    EXPECT_FALSE(point_in_body(make_part("电灯").build(), 10, 29));
    EXPECT_FALSE(point_in_body(make_part("电源").state(8).build(), 10, 10));
    EXPECT_FALSE(point_in_body(make_part("注释").build(), 1, 1));
}

TEST(ApparatusGeometry, HotSpotsAndLeadHandles) {
    Point p;
    // placement_hot_spot returns false for a kind without a hot spot. For the rheostat kind it
    // returns true and writes 104, 37 into p.
    ASSERT_TRUE(placement_hot_spot("变阻器", p));
    EXPECT_EQ(p, (Point{104, 37}));
    EXPECT_FALSE(placement_hot_spot("流表单", p));
    // The origin lies on neither lead handle, while 40, −40 lies on the first and −40, −40 on the
    // second.
    EXPECT_FALSE(point_on_lead1_handle(0, 0));
    EXPECT_FALSE(point_on_lead2_handle(0, 0));
    EXPECT_TRUE(point_on_lead1_handle(40, -40));
    EXPECT_TRUE(point_on_lead2_handle(-40, -40));
}

TEST(ApparatusGeometry, EveryAnchorLiesInsideItsOwnBox) {
    // Builds one part per table row, giving kAny rows state 50 and aux 0. The bench kind also
    // needs aux 428 to place its clips. A row is skipped when apparatus_geometry picks a different
    // row for that part. Each anchor must then hit its own terminal box and lie within the row's
    // width and height.
    for (const ApparatusGeometry& g : apparatus_geometry_table()) {
        Component c = make_part(g.kind).state(g.state == kAny ? 50 : g.state).aux(g.aux_state == kAny ? 0 : g.aux_state).at(kX, kY).build();
        if (std::string(g.kind) == "电阻测试") c.aux_state = 428;
        if (apparatus_geometry(c) != &g) continue;  // a catch-all row shadowed by a specific one
        for (const TerminalPlace& t : terminal_places(c)) {
            SCOPED_TRACE(std::string(g.kind) + t.mark);
            EXPECT_TRUE(point_in_terminal(c, t, c.x + t.anchor.x, c.y + t.anchor.y));
            EXPECT_GE(t.anchor.x, 0);
            EXPECT_LT(t.anchor.x, g.width);
            EXPECT_GE(t.anchor.y, 0);
            EXPECT_LT(t.anchor.y, g.height);
        }
    }
}

}  // namespace
