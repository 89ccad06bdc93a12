// Junctions of wire ends and symbol terminals on small fixture drawings.
#include <gtest/gtest.h>

#include "handboard/connectivity.h"
#include "model/model_state.h"

namespace {

// Builds a bare symbol. The shape code goes into frame_or_shape and (x, y) is the grid cell. Every
// field not set here keeps its default.
Component symbol(const std::string& id, const std::string& kind, int code, int x, int y) {
    Component c;
    c.id_name = id;
    c.kind = kind;
    c.frame_or_shape = code;
    c.x = x;
    c.y = y;
    return c;
}

// Builds a wire from its polyline. The colour is copied onto any piece split off this wire, as the
// bend test checks with 0xFF.
Wire wire(int id, std::vector<Point> points, int colour = 0) {
    Wire w;
    w.wire_id = id;
    w.points = std::move(points);
    w.colour = colour;
    return w;
}

// Each test starts from a reset global model, and m points the tests at that shared state.
class Connectivity : public ::testing::Test {
protected:
    void SetUp() override { reset_model_state(); }
    ModelState& m = model();
};

// Code 25 at (4, 4) has terminals at (x, y+1) and (x+2, y+1). The wire is cut there and the
// stretch between them is dropped. Each cut end gets a two-entry junction, so its flag is 0. The
// end piece lists its wire as ending there, and the start piece lists its wire as starting there.
// The far piece has id 3 from a counter of 1.
TEST_F(Connectivity, HorizontalSymbolOnAStraightWireSitsInSeries) {
    m.hand_wires = {wire(1, {{0, 5}, {10, 5}})};
    m.hand_wire_counter = 1;
    m.hand_components = {symbol("电阻1", "电阻", 25, 4, 4)};  // terminals (4,5) and (6,5)
    reconnect_hand_part(1);
    ASSERT_EQ(m.hand_wires.size(), 2u);
    EXPECT_EQ(m.hand_wires[0].points, (std::vector<Point>{{0, 5}, {4, 5}}));
    EXPECT_EQ(m.hand_wires[1].points, (std::vector<Point>{{6, 5}, {10, 5}}));
    ASSERT_EQ(m.hand_junctions.size(), 2u);
    EXPECT_EQ(m.hand_junctions[0], (HandJunction{{4, 5}, 0, {}, {1}, {"电阻1∧"}}));
    EXPECT_EQ(m.hand_junctions[1], (HandJunction{{6, 5}, 0, {3}, {}, {"电阻1∨"}}));
}

// The vertical wire is still cut at the symbol's top and bottom cells. Each cut point holds only
// one wire end and no terminal, so no junction is kept.
TEST_F(Connectivity, HorizontalSymbolAcrossAVerticalWireCutsItFree) {
    m.hand_wires = {wire(1, {{5, 0}, {5, 10}})};
    m.hand_wire_counter = 1;
    m.hand_components = {symbol("电阻1", "电阻", 25, 4, 4)};  // top (5,4), bottom (5,6): no terminals
    reconnect_hand_part(1);
    ASSERT_EQ(m.hand_wires.size(), 2u);
    EXPECT_EQ(m.hand_wires[0].points, (std::vector<Point>{{5, 0}, {5, 4}}));
    EXPECT_EQ(m.hand_wires[1].points, (std::vector<Point>{{5, 6}, {5, 10}}));
    EXPECT_TRUE(m.hand_junctions.empty()) << "junctions with one entry left disappear";
}

// The wire already ends on the lamp's left terminal, so nothing is split. The counter stays
// untouched and the junction only records wire 7's end.
TEST_F(Connectivity, WireEndingOnATerminalJoinsWithoutASplit) {
    m.hand_wires = {wire(7, {{0, 0}, {0, 5}, {4, 5}})};
    m.hand_components = {symbol("电灯1", "电灯", 21, 4, 4)};
    reconnect_hand_part(1);
    ASSERT_EQ(m.hand_wires.size(), 1u);
    ASSERT_EQ(m.hand_junctions.size(), 1u);
    EXPECT_EQ(m.hand_junctions[0], (HandJunction{{4, 5}, 0, {}, {7}, {"电灯1∧"}}));
}

// The terminal is on a bend, not inside a segment. The wire splits there into 1 and 2, where 2 is
// the counter plus one and inherits the colour. The point then holds three entries (two wires and
// a terminal), so its flag becomes 1.
TEST_F(Connectivity, TerminalOnABendSplitsTheWireThere) {
    m.hand_wires = {wire(1, {{0, 5}, {4, 5}, {4, 9}}, 0xFF)};
    m.hand_wire_counter = 1;
    m.hand_components = {symbol("电灯1", "电灯", 21, 4, 4)};
    reconnect_hand_part(1);
    ASSERT_EQ(m.hand_wires.size(), 2u);
    EXPECT_EQ(m.hand_wires[1].wire_id, 2);
    EXPECT_EQ(m.hand_wires[1].colour, 0xFF);
    EXPECT_EQ(m.hand_junctions[0], (HandJunction{{4, 5}, 1, {2}, {1}, {"电灯1∧"}}));
}

TEST_F(Connectivity, TouchingSymbolsJoinTerminalToTerminal) {
    // Edge to edge: the left symbol's right terminal is the right one's left terminal.
    m.hand_components = {symbol("电阻1", "电阻", 25, 2, 2), symbol("电灯1", "电灯", 21, 4, 2)};
    // Resistor (2, 2) has its right terminal at (4, 3), and lamp (4, 2) has its left terminal at
    // (4, 3). A shared point joins two terminals with no wire.
    reconnect_hand_part(2);
    ASSERT_EQ(m.hand_junctions.size(), 1u);
    EXPECT_EQ(m.hand_junctions[0], (HandJunction{{4, 3}, 0, {}, {}, {"电阻1∨", "电灯1∧"}}));
    // Diagonal: a vertical symbol one cell left and above has its bottom on our left (relation 6).
    reset_model_state();
    // Vertical code 26 at (1, 1) has its bottom terminal at (x+1, y+2) = (2, 3). That is also the
    // left terminal of the lamp at (2, 2).
    m.hand_components = {symbol("电阻1", "电阻", 26, 1, 1), symbol("电灯1", "电灯", 21, 2, 2)};
    reconnect_hand_part(2);
    ASSERT_EQ(m.hand_junctions.size(), 1u);
    EXPECT_EQ(m.hand_junctions[0], (HandJunction{{2, 3}, 0, {}, {}, {"电阻1∨", "电灯1∧"}}));
    EXPECT_EQ(hand_terminal_at_point({2, 3}), "电阻1∨") << "the earlier symbol wins a shared point";
}

TEST_F(Connectivity, FlagFollowsTheNumberOfEntriesAndDeletionCleansUp) {
    // Judging by the expected value below, the first id list holds wire starts and the second
    // holds wire ends. Each list ignores a zero id, and adding an id already present is a no-op.
    add_to_node_at_point(m.hand_junctions, {3, 3}, 1, 0, 2, 0, "", "");
    EXPECT_EQ(m.hand_junctions[0].flag, 0);
    add_to_node_at_point(m.hand_junctions, {3, 3}, 3, 1, 0, 0, "", "");  // 1 is there already
    EXPECT_EQ(m.hand_junctions[0], (HandJunction{{3, 3}, 1, {1, 3}, {2}, {}}));
    // Replacing id 3 with 0 removes it and leaves two entries, so the flag drops back to 0.
    replace_in_node_table(m.hand_junctions, 3, 0, 3, 0, "", "");
    EXPECT_EQ(m.hand_junctions[0].flag, 0);
    // With one entry left, the junction itself is deleted.
    replace_in_node_table(m.hand_junctions, 2, 0, 2, 0, "", "");
    EXPECT_TRUE(m.hand_junctions.empty());
}

TEST_F(Connectivity, SplitInsideASegmentRenamesTheFarEnd) {
    m.hand_wires = {wire(1, {{0, 0}, {6, 0}}, 0x123456)};
    m.hand_wire_counter = 4;
    m.hand_junctions = {HandJunction{{6, 0}, 0, {}, {1}, {"电灯1∧"}}};
    int k = 0, on_vertex = 0;
    // For a point strictly inside the first segment, the lookup reports k = 2 and on_vertex = 0.
    // These are the values the split below consumes.
    const int w = find_hand_wire_at_point({2, 0}, k, on_vertex);
    ASSERT_EQ(w, 1);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(on_vertex, 0);
    // The near half keeps id 1 and the far half becomes counter 4 + 1 = 5, with the same colour.
    // The old end junction at (6, 0) is renamed from 1 to 5. The new junction gets 5 and the
    // passed id 9 as starts and 1 as an end, so its flag is 1.
    split_hand_wire_at_point(9, 0, "", w, {2, 0}, k, on_vertex);
    ASSERT_EQ(m.hand_wires.size(), 2u);
    EXPECT_EQ(m.hand_wires[0].points, (std::vector<Point>{{0, 0}, {2, 0}}));
    EXPECT_EQ(m.hand_wires[1], wire(5, {{2, 0}, {6, 0}}, 0x123456));
    EXPECT_EQ(m.hand_junctions[0].second_ids, (std::vector<int>{5}));
    EXPECT_EQ(m.hand_junctions[1], (HandJunction{{2, 0}, 1, {5, 9}, {1}, {}}));
}

// A crossing with no junction is not a join. The lookup returns the first wire in table order, and
// 0 when no wire passes the point.
TEST_F(Connectivity, CrossingWithoutJunctionFindsTheEarlierWire) {
    m.hand_wires = {wire(1, {{0, 3}, {6, 3}}), wire(2, {{3, 0}, {3, 6}})};
    int k = 0, on_vertex = 0;
    EXPECT_EQ(find_hand_wire_at_point({3, 3}, k, on_vertex), 1);
    EXPECT_EQ(find_hand_wire_at_point({9, 9}, k, on_vertex), 0);
}

// With the left terminal wired, the connected end reads 2, and with the right-down one it reads 1.
// Detaching drops the terminal entry, which leaves a one-entry junction that is deleted. The wire
// survives, and the end reads 0.
TEST_F(Connectivity, DetachLeavesWiresWithFreeEndsAndRheostatEnds) {
    m.hand_components = {symbol("变阻器1", "变阻器", 29, 4, 4)};
    m.hand_wires = {wire(1, {{0, 5}, {4, 5}})};
    m.hand_junctions = {HandJunction{{4, 5}, 0, {}, {1}, {"变阻器1左∧"}}};
    EXPECT_EQ(rheostat_connected_end(1), 2);
    m.hand_junctions[0].terminals = {"变阻器1右∨"};
    EXPECT_EQ(rheostat_connected_end(1), 1);
    detach_hand_part_terminals(1);
    EXPECT_TRUE(m.hand_junctions.empty());
    EXPECT_EQ(m.hand_wires.size(), 1u);
    EXPECT_EQ(rheostat_connected_end(1), 0);
}

// Code 51 keeps the left end at (x, y+1) and the slider at the top (x+1, y), named 右∧. It has no
// right end at (6, 5), and the centre is never a terminal.
TEST_F(Connectivity, TerminalLookupSkipsEndsAOneEndRheostatLacks) {
    m.hand_components = {symbol("变阻器1", "变阻器", 51, 4, 4)};  // left end and slider only
    EXPECT_EQ(hand_terminal_at_point({4, 5}), "变阻器1左∧");
    EXPECT_EQ(hand_terminal_at_point({5, 4}), "变阻器1右∧");
    EXPECT_EQ(hand_terminal_at_point({6, 5}), "");
    EXPECT_EQ(hand_terminal_at_point({5, 5}), "") << "nothing lies at the centre";
}

}  // namespace
