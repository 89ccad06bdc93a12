// Series chains: elements joined end to end through two-entry nodes become one "-" element.
#include <deque>
#include <unordered_set>

#include "model/names/terminal_name.h"
#include "diagram/graph/net_routines.h"
#include "diagram/graph/reducer_support.h"
#include "diagram/graph/reducers.h"

namespace {

// Both ends of the element lie in the graph (a dangling element is the pruner's).
bool both_ends_present(const reducer::NodeIndex& index, const std::string& end) {
    // NodeIndex answers -1 for a terminal that lies in no node, so an element with either end
    // missing is rejected here.
    return index.node_of(end) >= 0 && index.node_of(opposite_terminal_end(end)) >= 0;
}

// An end may join a chain only when it belongs to a two-terminal element outside the supply group
// and both of that element's ends lie in some node.
bool usable(const reducer::NodeIndex& index, const std::string& end) {
    return reducer::is_two_terminal_end(end, reducer::kOnlySupplyGroup) && both_ends_present(index, end);
}

// The entry of a two-entry link node other than `terminal`, or "" when the node is no link.
std::string partner_through_link(const NodeList& nodes, const reducer::NodeIndex& index, const std::string& terminal) {
    // -1 means the walk has run off the graph; "" tells the caller to stop.
    const int k = index.node_of(terminal);
    if (k < 0) return {};
    const Node& node = nodes[static_cast<size_t>(k)];
    // Only a node of exactly two plain entries is a link; a node with a third entry or a
    // three-terminal mark is a branch point, so the chain must end there.
    if (node.terminals.size() != 2 || reducer::node_has_three_terminal_mark(node)) return {};
    const std::string& other = node.terminals[0] == terminal ? node.terminals[1] : node.terminals[0];
    // A node holding the same entry twice would send the walk back onto itself, so it counts as no
    // link.
    return other == terminal ? std::string{} : other;
}

// Members of the first chain, each named by its entry end; empty when there is none.
std::deque<std::string> find_chain(const NodeList& nodes) {
    // One index serves the whole search, because no node is rewritten until find_chain returns.
    const reducer::NodeIndex index(nodes);
    for (const Node& node : nodes) {
        if (node.terminals.size() != 2 || reducer::node_has_three_terminal_mark(node)) continue;
        const std::string& a = node.terminals[0];
        const std::string& b = node.terminals[1];
        // The seed is a link joining two different usable elements; the same element on both sides
        // is one element shorted across the node, and it is never folded as a chain.
        if (!usable(index, a) || !usable(index, b) || strip_terminal_mark(a) == strip_terminal_mark(b)) continue;
        // Each member is stored by its entry end, and `a` is the first element's exit into this
        // node. Example: node {R1∨, R2∧} seeds {R1∧, R2∧}.
        std::deque<std::string> chain = {opposite_terminal_end(a), b};
        std::unordered_set<std::string> in_chain = {strip_terminal_mark(a), strip_terminal_mark(b)};
        // Forward from the second element's far end.
        for (std::string exit = opposite_terminal_end(b);;) {
            std::string next = partner_through_link(nodes, index, exit);
            // A failed insert means the element is already in the chain, so a ring of links stops
            // instead of looping forever.
            if (next.empty() || !usable(index, next) || !in_chain.insert(strip_terminal_mark(next)).second) break;
            chain.push_back(next);
            exit = opposite_terminal_end(next);
        }
        // Backward from the first element's entry end.
        for (std::string entry = chain.front();;) {
            // The partner of an entry is the previous element's exit end; its opposite is that
            // element's entry, which is the form the chain stores.
            std::string prev_exit = partner_through_link(nodes, index, entry);
            if (prev_exit.empty() || !usable(index, prev_exit) ||
                !in_chain.insert(strip_terminal_mark(prev_exit)).second)
                break;
            entry = opposite_terminal_end(prev_exit);
            chain.push_front(entry);
        }
        // Only the first chain found is returned; other chains are found on later calls, once this
        // one is folded.
        return chain;
    }
    return {};
}

}  // namespace

int reduce_series_components(DiagramGraph& graph) {
    NodeList& nodes = graph.nodes;
    const std::vector<VirtualComponent>& table = graph.table;
    int result = 0;
    // The search runs again after every fold because the rewrite changed the nodes that the last
    // index described.
    for (std::deque<std::string> chain = find_chain(nodes); !chain.empty(); chain = find_chain(nodes)) {
        std::vector<std::string> members(chain.begin(), chain.end());
        double width = 0.0;
        double height = 0.0;
        for (size_t k = 0; k < members.size(); ++k) {
            const std::string element = strip_terminal_mark(members[k]);
            // Widths add because members are drawn end to end; heights keep the larger. Example:
            // widths 1 and 1.5 give 2.5, and heights 1 and 1 stay 1.
            width += get_block_width(element, table);
            height = k == 0 ? get_block_height(element, table)
                            : pick_larger_with_tolerance(height, get_block_height(element, table));
        }
        const std::string name = reducer::append_derived(graph, "-", members, width, height);
        Renames renames;
        // The new element's up end takes the first member's entry place, and its down end takes
        // the last member's far end.
        renames.emplace_back(members.front(), format_terminal_name(name, terminal_mark::kUp));
        renames.emplace_back(opposite_terminal_end(members.back()), format_terminal_name(name, terminal_mark::kDown));
        // Every inner end is dropped: the entry of each member after the first and the exit of
        // each member before the last. Only the chain's two outer ends stay, renamed.
        for (size_t k = 0; k < members.size(); ++k) {
            if (k > 0) renames.emplace_back(members[k], "");
            if (k + 1 < members.size()) renames.emplace_back(opposite_terminal_end(members[k]), "");
        }
        reducer::rewrite_nodes(nodes, renames);
        result = 1;
    }
    return result;
}
