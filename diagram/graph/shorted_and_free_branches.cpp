// Elements that carry no current hang from the node they touch: a shorted element ("@") and the
// free-ended branches gathered at one node ("&").
#include "diagram/graph/net_routines.h"
#include "diagram/graph/reducer_support.h"
#include "diagram/graph/rule_helpers.h"
#include "diagram/graph/rules.h"
#include "model/names/circuit_numbers.h"
#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"

namespace mk = terminal_mark;

namespace {

// The free-ended branches of a node with more than two entries, in node order.
std::vector<std::string> free_branches(const NodeList& nodes, const reducer::NodeIndex& index, const Node& node) {
    std::vector<std::string> found;
    // A node of two or fewer entries is a link or a lone end, not a point where branches hang.
    if (node.terminals.size() <= 2) return found;
    for (const std::string& t : node.terminals)
        if (!t.empty() && strip_terminal_mark(t) != kSupplyGroup && !contains_three_terminal_mark(t) &&
            classify_terminal_link(nodes, index, t) == 1)
            found.push_back(t);
    return found;
}

}  // namespace

int reduce_shorted_element(DiagramGraph& graph) {
    int result = 0;
    std::vector<std::string> names;
    collect_node_component_names(graph.nodes, names);
    // An element taken here leaves the other elements' ends where they were.
    const reducer::NodeIndex index(graph.nodes);
    // The names are collected once, before any fold; each fold drops only the element it takes.
    for (const std::string& e : names) {
        if (e == kSupplyGroup) continue;
        const std::string up = format_terminal_name(e, mk::kUp), down = format_terminal_name(e, mk::kDown);
        const int k = index.node_of(up);
        // Both ends in the same node means the element carries no current. An end in no node gives
        // -1 and is skipped.
        if (k < 0 || k != index.node_of(down)) continue;
        // The "@" is a quarter unit wider and an eighth taller than the element, with the up end
        // as its only member. Example: 1×1 becomes 1.25×1.125.
        const std::string v = reducer::append_derived(graph, "@", {up}, get_block_width(e, graph.table) + 0.25,
                                                      get_block_height(e, graph.table) + 0.125);
        // The node keeps one entry, the new element's up end; the old down end is dropped.
        reducer::rewrite_nodes(graph.nodes, {{up, format_terminal_name(v, mk::kUp)}, {down, ""}});
        result = 1;
    }
    return result;
}

int reduce_free_branches_at_node(DiagramGraph& graph) {
    int result = 0;
    for (;;) {
        std::vector<std::string> members;
        // The index is rebuilt each round because the previous rewrite changed the nodes.
        const reducer::NodeIndex index(graph.nodes);
        for (const Node& node : graph.nodes) {
            members = free_branches(graph.nodes, index, node);
            // The scan stops at the first node with two or more branches. If none is found,
            // `members` keeps the last node's result, so its size is checked again below.
            if (members.size() >= 2) break;
        }
        if (members.size() < 2) return result;
        double width = 0.0, height = 0.0;
        for (const std::string& t : members) {
            const double w = reducer::width_of(t, graph.table);
            // Width is the widest branch, replaced only when a later one is wider beyond the
            // tolerance; heights stack. Example: branches 1×1 and 1.5×1 give a 1.75×2 "&".
            if (w - width > kTolerance) width = w;
            height += reducer::height_of(t, graph.table);
        }
        const std::string v = reducer::append_derived(graph, "&", members, width + 0.25, height);
        Renames renames;
        for (size_t k = 0; k < members.size(); ++k) {
            // The first branch's joined end becomes the new element's up end, and every other
            // entry of the group is dropped. Each round therefore shrinks a node, and the loop
            // ends when no node holds two free branches.
            renames.emplace_back(members[k], k == 0 ? format_terminal_name(v, mk::kUp) : "");
            renames.emplace_back(opposite_terminal_end(members[k]), "");
        }
        reducer::rewrite_nodes(graph.nodes, renames);
        result = 1;
    }
}
