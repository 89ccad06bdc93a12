// The text form of diagram graphs that the rule fixtures are written in.
#include <gtest/gtest.h>

#include "graph_dump.h"

TEST(GraphDump, ReadsBackWhatItWrites) {
    const std::string text =
        "node 拟电源1∧ 电灯1∧\n"
        "node\n"
        "node \"\" 电灯1∨\n"
        "record 拟电源1 * members \"\" 电源1∧ \"\" orientations size 2 1\n"
        "record 拟组件2 | members 电灯1∧ 电灯2∨ orientations \"\" size 1.25 2.125\n"
        "counter 2\n";
    const DiagramGraph g = parse_graph(text);
    ASSERT_EQ(g.nodes.size(), 3u);
    EXPECT_TRUE(g.nodes[1].terminals.empty());
    EXPECT_EQ(g.nodes[2].terminals, (std::vector<std::string>{"", "电灯1∨"}));
    ASSERT_EQ(g.table.size(), 2u);
    EXPECT_EQ(g.table[0].members, (std::vector<std::string>{"", "电源1∧", ""}));
    EXPECT_TRUE(g.table[0].orientations.empty());
    EXPECT_EQ(g.table[1].code, "|");
    EXPECT_EQ(g.table[1].orientations, std::vector<std::string>{""});
    EXPECT_EQ(g.table[1].height, 2.125);
    EXPECT_EQ(g.counter, 2);
    EXPECT_EQ(dump_graph(g), text);
}

// A changed line shows as "-" then "+". An added line shows only "+", with the common lines kept
// under "  ".
TEST(GraphDump, LineDiffMarksWhatDiffers) {
    EXPECT_EQ(line_diff("node a∧\nnode b∧\ncounter 1\n", "node a∧\nnode c∧\ncounter 1\n"),
              "  node a∧\n- node b∧\n+ node c∧\n  counter 1\n");
    EXPECT_EQ(line_diff("node\n", "node\nnode x∧\n"), "  node\n+ node x∧\n");
}
