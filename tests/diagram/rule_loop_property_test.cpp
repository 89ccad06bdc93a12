// Every reducer and rule of the graph, run pass after pass on many small random graphs: the loop
// must end, the numbering must hold (record k is "拟组件k"), every terminal must lie in at most one
// node, and every end left must resolve without a crash.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "diagram/graph/reducers.h"
#include "diagram/graph/rules.h"
#include "graph_dump.h"

namespace {

// A random wiring of the supply group, four lamps and two double-throw switches into a few nodes;
// each terminal is left out now and then.
DiagramGraph random_graph(std::mt19937& random) {
    std::vector<std::string> terminals = {"拟电源1∧", "拟电源1∨"};
    for (const char* lamp : {"电灯1", "电灯2", "电灯3", "电灯4"})
        for (const char* mark : {"∧", "∨"}) terminals.push_back(std::string(lamp) + mark);
    for (const char* sw : {"双掷开关1", "双掷开关2"})
        for (const char* mark : {"○", "◎", "●"}) terminals.push_back(std::string(sw) + mark);
    const int node_count = std::uniform_int_distribution<int>(2, 6)(random);
    DiagramGraph g = parse_graph(kSupply + "counter 1");
    g.nodes.resize(static_cast<size_t>(node_count));
    std::uniform_int_distribution<int> pick(-1, node_count - 1);
    for (const std::string& t : terminals) {
        const int k = pick(random);
        if (k >= 0) g.nodes[static_cast<size_t>(k)].terminals.push_back(t);
    }
    return g;
}

std::string check_invariants(const DiagramGraph& g) {
    if (g.counter != static_cast<int>(g.table.size())) return "counter is not the table's size";
    for (size_t k = 1; k < g.table.size(); ++k)
        if (g.table[k].name != "拟组件" + std::to_string(k + 1)) return "record " + std::to_string(k + 1) + " misnamed";
    std::set<std::string> seen;
    for (const Node& node : g.nodes)
        for (const std::string& t : node.terminals)
            if (!seen.insert(t).second) return t + " lies in two places";
    return {};
}

}  // namespace

TEST(RuleLoop, EndsAndKeepsTheGraphSound) {
    using Rule = int (*)(DiagramGraph&);
    const Rule every_pass[] = {reduce_series_components,       reduce_parallel_components,
                               reduce_double_throw_switch,     reduce_shorted_element,
                               reduce_free_branches_at_node,   reduce_three_terminal_branch_patterns,
                               extend_three_terminal_branch_patterns};
    std::mt19937 random(20261212);
    for (int round = 0; round < 3000; ++round) {
        DiagramGraph g = random_graph(random);
        const std::string start = dump_graph(g);
        std::vector<FloatingBranch> floating;
        int passes = 0;
        for (bool changed = true; changed && passes < 100; ++passes) {
            changed = false;
            for (Rule rule : every_pass) changed = rule(g) != 0 || changed;
            if (!changed) changed = prune_dangling_components(g, floating) != 0;
            if (!changed) changed = reduce_element_across_three_terminal(g) != 0;
            if (!changed) changed = reduce_bridge_components(g) != 0;
            if (!changed) changed = prune_loose_ended_components(g, floating) != 0;
            const std::string fault = check_invariants(g);
            ASSERT_EQ(fault, "") << "from:\n" << start << "now:\n" << dump_graph(g);
        }
        ASSERT_LT(passes, 100) << "the rule loop does not end, from:\n" << start;
        for (const FloatingBranch& f : floating) resolve_element_end(f.terminal, g.table);
        for (const Node& node : g.nodes)
            for (const std::string& t : node.terminals) resolve_element_end(t, g.table);
    }
}
