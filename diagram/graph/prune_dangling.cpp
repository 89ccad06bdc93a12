// Dangling elements: an element with only one of its ends "∧"/"∨" in the graph is listed as a
// floating branch and taken out of the graph; empty nodes are removed afterwards.
#include <algorithm>

#include "diagram/graph/net_routines.h"
#include "diagram/graph/reducer_support.h"
#include "diagram/graph/reducers.h"

int prune_dangling_components(DiagramGraph& graph, std::vector<FloatingBranch>& floating) {
    NodeList& nodes = graph.nodes;
    const std::vector<VirtualComponent>& table = graph.table;
    int result = 0;
    std::vector<std::string> names;
    collect_node_component_names(nodes, names);
    for (const std::string& element : names) {
        if (element == "拟电源1") continue;
        const std::string up = element + kMarkUp;
        const std::string down = element + kMarkDown;
        const bool has_up = reducer::node_holding(nodes, up) >= 0;
        const bool has_down = reducer::node_holding(nodes, down) >= 0;
        if (has_up == has_down) continue;
        const std::string& end = has_up ? up : down;
        floating.push_back(FloatingBranch{end, get_block_width(element, table), get_block_height(element, table)});
        reducer::rewrite_nodes(nodes, {{end, ""}});
        result = 1;
    }
    const auto empty = [](const Node& n) { return n.terminals.empty(); };
    if (std::any_of(nodes.begin(), nodes.end(), empty)) {
        nodes.erase(std::remove_if(nodes.begin(), nodes.end(), empty), nodes.end());
        result = 1;
    }
    return result;
}
