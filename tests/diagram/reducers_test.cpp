// Series, parallel, bridge and dangling-branch reduction of the diagram's graph.
#include <gtest/gtest.h>

#include "diagram/graph/reducers.h"
#include "graph_dump.h"

using Texts = std::vector<std::string>;

// Readable failures: a node prints as its entries.
void PrintTo(const Node& node, std::ostream* out) { *out << ::testing::PrintToString(node.terminals); }

namespace {

NodeList graph(std::initializer_list<Texts> nodes) {
    NodeList list;
    for (const Texts& t : nodes) list.push_back(Node{t});
    return list;
}

// The table a diagram build starts with: the supply group as record 1, counter 1.
std::vector<VirtualComponent> supply_table() {
    VirtualComponent group;
    group.name = "拟电源1";
    group.code = "*";
    group.width = 2.0;
    group.height = 1.0;
    return {group};
}

using Reducer = int (*)(DiagramGraph&);

struct Case {
    const char* name;
    Reducer reduce;
    NodeList before;
    NodeList after;
    CompositionCode code;
    Texts members;
    double width, height;
};

}  // namespace

TEST(Reducers, EachMakesOneDerivedElementAndRewritesTheNodes) {
    const Case cases[] = {
        {"series chain of three, entered from the first link's first entry",
         reduce_series_components,
         graph({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "电灯2∧"}, {"电灯2∨", "电灯3∨"}, {"电灯3∧", "拟电源1∨"}}),
         graph({{"拟电源1∧", "拟组件2∧"}, {}, {}, {"拟组件2∨", "拟电源1∨"}}),
         "-", {"电灯1∧", "电灯2∧", "电灯3∨"}, 3.0, 1.0},
        {"series chain grows backwards too",
         reduce_series_components,
         graph({{"电阻2∨", "电阻3∧"}, {"电阻1∨", "电阻2∧"}, {"X○", "电阻1∧", "电阻4∧"}, {"电阻3∨", "X●", "电阻4∨"}}),
         graph({{}, {}, {"X○", "拟组件2∧", "电阻4∧"}, {"拟组件2∨", "X●", "电阻4∨"}}),
         "-", {"电阻1∧", "电阻2∧", "电阻3∧"}, 3.0, 1.0},
        {"parallel pair, members entered from the earlier node",
         reduce_parallel_components,
         graph({{"拟电源1∧", "电灯1∧", "电灯2∨"}, {"电灯1∨", "电灯2∧", "拟电源1∨"}}),
         graph({{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}}),
         "|", {"电灯1∧", "电灯2∨"}, 1.0, 2.0},
        {"bridge of five between the supply group's nodes",
         reduce_bridge_components,
         graph({{"拟电源1∧", "电阻1∧", "电阻4∧"}, {"电阻1∨", "电阻2∧", "电阻3∧"}, {"电阻3∨", "电阻4∨", "电阻5∧"},
                {"电阻2∨", "电阻5∨", "拟电源1∨"}}),
         graph({{"拟电源1∧", "拟组件2∧"}, {}, {}, {"拟组件2∨", "拟电源1∨"}}),
         "#", {"电阻1∧", "电阻2∧", "电阻3∧", "电阻4∧", "电阻5∧"}, 4.0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiagramGraph g{c.before, supply_table(), 1};
        const auto& table = g.table;
        EXPECT_EQ(c.reduce(g), 1);
        EXPECT_EQ(g.nodes, c.after);
        EXPECT_EQ(g.counter, 2);
        ASSERT_EQ(table.size(), 2u);
        EXPECT_EQ(table[1].name, "拟组件2");
        EXPECT_EQ(table[1].code, c.code);
        EXPECT_EQ(table[1].members, c.members);
        EXPECT_EQ(table[1].width, c.width);
        EXPECT_EQ(table[1].height, c.height);
        EXPECT_EQ(table[1].resistance, 0.0);
        // Nothing is left for a second call.
        EXPECT_EQ(c.reduce(g), 0);
        EXPECT_EQ(g.counter, 2);
    }
}

TEST(Reducers, PatternsThatMustNotReduce) {
    const std::pair<const char*, std::pair<Reducer, NodeList>> cases[] = {
        {"supply group never joins a chain", {reduce_series_components, graph({{"拟电源1∨", "电灯1∧"}, {"电灯1∨", "拟电源1∧"}})}},
        {"a link to a three-terminal element is no chain link",
         {reduce_series_components, graph({{"X○", "电灯1∧"}, {"电灯1∨", "X◎"}, {"X●", "电灯2∧"}, {"电灯2∨", "拟电源1∧"}})}},
        {"element shorted on itself", {reduce_series_components, graph({{"电灯1∧", "电灯1∨"}})}},
        {"dangling element stays for the pruner", {reduce_series_components, graph({{"拟电源1∧", "电灯2∨"}, {"电灯1∨", "电灯2∧"}})}},
        {"supply group is no parallel member",
         {reduce_parallel_components, graph({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}})}},
        {"inner node with a fourth entry",
         {reduce_bridge_components,
          graph({{"拟电源1∧", "电阻1∧", "电阻4∧"}, {"电阻1∨", "电阻2∧", "电阻3∧", "电灯9∧"}, {"电阻3∨", "电阻4∨", "电阻5∧"},
                 {"电阻2∨", "电阻5∨", "拟电源1∨"}})}},
        {"the multimeter never takes part in a bridge",
         {reduce_bridge_components,
          graph({{"拟电源1∧", "电阻1∧", "电阻4∧"}, {"电阻1∨", "电阻2∧", "多用表1∧"}, {"多用表1∨", "电阻4∨", "电阻5∧"},
                 {"电阻2∨", "电阻5∨", "拟电源1∨"}})}},
    };
    for (const auto& [name, c] : cases) {
        DiagramGraph g{c.second, supply_table(), 1};
        EXPECT_EQ(c.first(g), 0) << name;
        EXPECT_EQ(g.nodes, c.second) << name;
        EXPECT_EQ(g.table.size(), 1u) << name;
    }
}

TEST(Reducers, SizesComeFromTheMembersBlocks) {
    // A derived member of 3 × 2 units in series with a lamp, then the result in parallel with a
    // lamp; with the counter at 7 the first new element is 拟组件8.
    DiagramGraph g{graph({{"拟电源1∧", "拟组件7∧", "电灯2∧"}, {"拟组件7∨", "电灯1∧"}, {"电灯1∨", "电灯2∨", "拟电源1∨"}}),
                   supply_table(), 7};
    auto& table = g.table;
    table.resize(7);
    table[6].name = "拟组件7";
    table[6].width = 3.0;
    table[6].height = 2.0;
    EXPECT_EQ(reduce_series_components(g), 1);
    EXPECT_EQ(table.back().name, "拟组件8");
    EXPECT_EQ(table.back().members, (Texts{"拟组件7∧", "电灯1∧"}));
    EXPECT_EQ(table.back().width, 4.0);
    EXPECT_EQ(table.back().height, 2.0);
    EXPECT_EQ(reduce_parallel_components(g), 1);
    EXPECT_EQ(table.size(), 9u);
    EXPECT_EQ(table.back().members, (Texts{"拟组件8∧", "电灯2∧"}));
    EXPECT_EQ(table.back().width, 4.0);
    EXPECT_EQ(table.back().height, 3.0);
    EXPECT_EQ(g.nodes, graph({{"拟电源1∧", "拟组件9∧"}, {}, {"拟组件9∨", "拟电源1∨"}}));
}

TEST(Reducers, AGroupWidensOnlyWhereItWouldSqueezeAPart) {
    // A group draws its members half a unit narrower than itself. Records 2 to 5 nest groups in
    // series with lamps: L2 − (L3 ∥ (L4 − (L5 ∥ L6))), whose L5 and L6 already get 3/8 of a unit,
    // a part's symbol with a pixel of lead each side; record 6 is three lamps in a row.
    const std::string table = kSupply + R"(
        record 拟组件2 | members 电灯5∧ 电灯6∧ orientations "" size 1 2
        record 拟组件3 - members 电灯4∧ 拟组件2∧ orientations "" size 2 2
        record 拟组件4 | members 电灯3∧ 拟组件3∧ orientations "" size 2 3
        record 拟组件5 - members 电灯2∧ 拟组件4∧ orientations "" size 3 3
        record 拟组件6 - members 电灯7∧ 电灯8∧ 电灯9∧ orientations "" size 3 1
        counter 6
    )";
    struct Case {
        const char* beside;  // the element in parallel with lamp 1
        double width;
    };
    const Case cases[] = {
        {"电灯9", 1.0},     // two lamps: each gets half a unit
        {"拟组件3", 2.0},   // L5 and L6 would get 3/8 of a unit: just enough
        {"拟组件5", 3.5},   // they would get 5/16: the group grows half a unit
        {"拟组件6", 3.0},   // a row of parts has room to spare
    };
    for (const Case& c : cases) {
        const std::string beside = c.beside;
        DiagramGraph g = parse_graph(table + "node 拟电源1∧ 电灯1∧ " + beside + "∧\nnode 电灯1∨ " + beside + "∨ 拟电源1∨\n");
        ASSERT_EQ(reduce_parallel_components(g), 1) << c.beside;
        EXPECT_EQ(g.table.back().members, (Texts{"电灯1∧", beside + "∧"})) << c.beside;
        EXPECT_DOUBLE_EQ(g.table.back().width, c.width) << c.beside;
    }
}

TEST(Reducers, PruneListsDanglingElementsAndDropsEmptyNodes) {
    DiagramGraph g{graph({{"拟电源1∧", "电灯1∧", "电灯2∧"}, {}, {"电灯1∨", "拟组件2∧"}, {"拟电源1∨"}}), supply_table(), 2};
    VirtualComponent one_ended;
    one_ended.name = "拟组件2";
    one_ended.code = "&";
    one_ended.width = 2.5;
    one_ended.height = 2.0;
    g.table.push_back(one_ended);
    std::vector<FloatingBranch> floating;
    EXPECT_EQ(prune_dangling_components(g, floating), 1);
    EXPECT_EQ(floating, (std::vector<FloatingBranch>{{"电灯2∧", 1.0, 1.0}, {"拟组件2∧", 2.5, 2.0}}));
    EXPECT_EQ(g.nodes, graph({{"拟电源1∧", "电灯1∧"}, {"电灯1∨"}, {"拟电源1∨"}}));
    EXPECT_EQ(g.counter, 2);
    // 电灯1's "∨" still lies in a node of its own: both its ends are in the graph.
    EXPECT_EQ(prune_dangling_components(g, floating), 0);
    EXPECT_EQ(floating.size(), 2u);
}

TEST(Reducers, PruneTakesLooseEndedElementsWithBothTheirEnds) {
    struct Case {
        const char* name;
        NodeList before, after;
        std::vector<FloatingBranch> floating;
    };
    const Case cases[] = {
        {"an end alone in its node: listed by the joined end, both ends taken out",
         graph({{"拟电源1∧", "电灯1∧", "电灯2∧"}, {"电灯2∨"}, {"电灯1∨", "拟电源1∨"}}),
         graph({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}}),
         {{"电灯2∧", 1.0, 1.0}}},
        {"the joined end may be the ∨ end",
         graph({{"拟电源1∧", "电灯1∧"}, {"电灯2∧"}, {"电灯1∨", "电灯2∨", "拟电源1∨"}}),
         graph({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}}),
         {{"电灯2∨", 1.0, 1.0}}},
        {"both ends joined, or none: nothing dangles",
         graph({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}, {"电灯2∧"}, {"电灯2∨"}}),
         graph({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}, {"电灯2∧"}, {"电灯2∨"}}),
         {}},
        {"the supply group is never taken",
         graph({{"拟电源1∧", "电灯1∧", "电灯1∨"}, {"拟电源1∨"}}),
         graph({{"拟电源1∧", "电灯1∧", "电灯1∨"}, {"拟电源1∨"}}),
         {}},
    };
    for (const Case& c : cases) {
        DiagramGraph g{c.before, supply_table(), 1};
        std::vector<FloatingBranch> floating;
        EXPECT_EQ(prune_loose_ended_components(g, floating), c.floating.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(g.nodes, c.after) << c.name;
        EXPECT_EQ(floating, c.floating) << c.name;
    }
}
