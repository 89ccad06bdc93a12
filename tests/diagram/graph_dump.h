#pragma once
// Diagram graphs as text, for fixtures written before and after a rule, and a runner that
// reports a mismatch as a line diff. One line per item, fields split by single spaces:
//   node 拟电源1∧ 电灯1∧          a node and its entries ("node" alone: an empty node)
//   record 拟组件2 - members 电灯1∧ 电灯2∧ orientations "" size 2 1
//   counter 2
// "" stands for an empty text. Blank lines and lines starting with '#' are ignored.
#include <functional>
#include <string>
#include <vector>

#include "diagram/graph/graph_types.h"

// The supply group as record 1 of the table, as every build starts.
inline const std::string kSupply = "record 拟电源1 * members \"\" 电源1∧ \"\" orientations size 1 1\n";

DiagramGraph parse_graph(const std::string& text);
std::string dump_graph(const DiagramGraph& graph);
// Lines of both texts, "  " kept, "- " only expected, "+ " only actual.
std::string line_diff(const std::string& expected, const std::string& actual);

using GraphRule = std::function<int(DiagramGraph&)>;
struct GraphRuleCase {
    const char* name;
    std::string before;
    std::string after;  // empty: the rule must leave the graph exactly as it was
    int result;
};
// Runs the rule once on the parsed `before` and checks its result and the whole graph.
void expect_graph_rule(const GraphRule& rule, const GraphRuleCase& c);
