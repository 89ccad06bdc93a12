// The pair routine on many small random graphs of three double-throw switches and four lamps:
// every fold makes one record named by the counter and takes away one or two three-terminal
// elements (two go, at most one comes), so the routine ends; it keeps the number of nodes and never
// puts one terminal in two places.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "diagram/graph/rule_helpers.h"
#include "diagram/rules/three_terminal_patterns.h"
#include "graph_dump.h"

namespace {

DiagramGraph random_graph(std::mt19937& random) {
    std::vector<std::string> terminals = {"拟电源1∧", "拟电源1∨"};
    for (const char* lamp : {"电灯1", "电灯2", "电灯3", "电灯4"})
        for (const char* mark : {"∧", "∨"}) terminals.push_back(std::string(lamp) + mark);
    for (const char* sw : {"双掷开关1", "双掷开关2", "双掷开关3"})
        for (const char* mark : {"○", "◎", "●"}) terminals.push_back(std::string(sw) + mark);
    std::shuffle(terminals.begin(), terminals.end(), random);
    // Nodes of two or three entries mostly, so that links, partners and third entries occur.
    DiagramGraph g = parse_graph(kSupply + "counter 1");
    for (size_t k = 0; k < terminals.size();) {
        const size_t n = std::min(terminals.size() - k, size_t(std::uniform_int_distribution<int>(2, 3)(random)));
        g.nodes.push_back({std::vector<std::string>(terminals.begin() + long(k), terminals.begin() + long(k + n))});
        k += n;
    }
    return g;
}

size_t three_terminal_count(const NodeList& nodes) {
    std::vector<std::string> elements;
    collect_three_terminal_components(nodes, elements);
    return elements.size();
}

TEST(PairRules, RandomGraphsFoldSoundly) {
    std::mt19937 random(16);
    int folded = 0;
    for (int round = 0; round < 3000; ++round) {
        DiagramGraph g = random_graph(random);
        const std::string start = dump_graph(g);
        const size_t nodes = g.nodes.size(), elements = three_terminal_count(g.nodes), records = g.table.size();
        const int result = reduce_paired_three_terminal_patterns(g);
        const size_t made = g.table.size() - records;
        SCOPED_TRACE("from:\n" + start + "now:\n" + dump_graph(g));
        ASSERT_EQ(result, made > 0 ? 1 : 0);
        ASSERT_EQ(g.nodes.size(), nodes);
        ASSERT_EQ(size_t(g.counter), g.table.size());
        const size_t left = three_terminal_count(g.nodes);
        ASSERT_LE(left + made, elements);
        ASSERT_GE(left + 2 * made, elements);
        for (size_t k = records; k < g.table.size(); ++k) {
            const VirtualComponent& r = g.table[k];
            ASSERT_EQ(r.name, "拟组件" + std::to_string(k + 1));
            ASSERT_GE(r.members.size(), 2u);
            ASSERT_EQ(r.orientations.size(), 2u);
            ASSERT_GE(r.width, 1.75);  // the narrowest: two elements stacked, with a margin
            ASSERT_GE(r.height, 1.125);
        }
        std::set<std::string> seen;
        for (const Node& node : g.nodes)
            for (const std::string& t : node.terminals) ASSERT_TRUE(seen.insert(t).second) << t;
        folded += made > 0;
    }
    EXPECT_GT(folded, 100);  // the graphs exercise the rules, not only their refusals
}

}  // namespace
