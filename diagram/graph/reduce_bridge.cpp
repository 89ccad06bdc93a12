// Bridges: five elements between an entry node P, an exit node Q and two inner nodes A and B
// (P–A, A–Q, A–B, P–B, B–Q) become one "#" element. The inner nodes must hold nothing else.
#include <array>
#include <optional>

#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"
#include "diagram/graph/net_routines.h"
#include "diagram/graph/reducer_support.h"
#include "diagram/graph/reducers.h"

namespace {

const std::vector<std::string> kNotInBridge = {"电源1", "多用表1", kSupplyGroup};

// An inner node: three ends of three different two-terminal elements.
bool is_inner_node(const Node& node) {
    if (node.terminals.size() != 3) return false;
    for (const std::string& t : node.terminals)
        if (!reducer::is_two_terminal_end(t, kNotInBridge)) return false;
    const std::string a = strip_terminal_mark(node.terminals[0]);
    const std::string b = strip_terminal_mark(node.terminals[1]);
    const std::string c = strip_terminal_mark(node.terminals[2]);
    return a != b && b != c && a != c;
}

struct Bridge {
    std::array<std::string, 5> members;  // M1 P→A, M2 A→Q, M3 A→B, M4 P→B, M5 B→Q
    std::string drop_at_p, drop_at_q;   // M4's end in P and M5's end in Q
};

std::optional<Bridge> find_bridge(const NodeList& nodes) {
    for (size_t ia = 0; ia < nodes.size(); ++ia) {
        const Node& a_node = nodes[ia];
        if (!is_inner_node(a_node)) continue;
        for (size_t cross = 0; cross < 3; ++cross) {
            const std::string& m3 = a_node.terminals[cross];
            const int ib = reducer::node_holding(nodes, opposite_terminal_end(m3));
            if (ib < 0 || static_cast<size_t>(ib) == ia || !is_inner_node(nodes[static_cast<size_t>(ib)])) continue;
            const Node& b_node = nodes[static_cast<size_t>(ib)];
            std::vector<std::string> at_a, at_b;  // the other two ends at A and at B, in node order
            for (const std::string& t : a_node.terminals)
                if (t != m3) at_a.push_back(t);
            for (const std::string& t : b_node.terminals)
                if (t != opposite_terminal_end(m3)) at_b.push_back(t);
            std::vector<std::string> elements = {strip_terminal_mark(m3)};
            bool distinct = true;
            for (const auto* side : {&at_a, &at_b})
                for (const std::string& t : *side) {
                    distinct = distinct && !contains_text(elements, strip_terminal_mark(t));
                    elements.push_back(strip_terminal_mark(t));
                }
            if (!distinct || at_a.size() != 2 || at_b.size() != 2) continue;
            const int a0 = reducer::node_holding(nodes, opposite_terminal_end(at_a[0]));
            const int a1 = reducer::node_holding(nodes, opposite_terminal_end(at_a[1]));
            const int b0 = reducer::node_holding(nodes, opposite_terminal_end(at_b[0]));
            const int b1 = reducer::node_holding(nodes, opposite_terminal_end(at_b[1]));
            if (a0 < 0 || a1 < 0 || a0 == a1) continue;
            const int p = std::min(a0, a1);
            const int q = std::max(a0, a1);
            if (std::min(b0, b1) != p || std::max(b0, b1) != q) continue;
            if (p == static_cast<int>(ia) || p == ib || q == static_cast<int>(ia) || q == ib) continue;
            const std::string& a_to_p = a0 == p ? at_a[0] : at_a[1];
            const std::string& a_to_q = a0 == p ? at_a[1] : at_a[0];
            const std::string& b_to_p = b0 == p ? at_b[0] : at_b[1];
            const std::string& b_to_q = b0 == p ? at_b[1] : at_b[0];
            Bridge bridge;
            bridge.members = {opposite_terminal_end(a_to_p), a_to_q, m3, opposite_terminal_end(b_to_p), b_to_q};
            bridge.drop_at_p = opposite_terminal_end(b_to_p);
            bridge.drop_at_q = opposite_terminal_end(b_to_q);
            return bridge;
        }
    }
    return std::nullopt;
}

}  // namespace

int reduce_bridge_components(DiagramGraph& graph) {
    NodeList& nodes = graph.nodes;
    const std::vector<VirtualComponent>& table = graph.table;
    int result = 0;
    for (auto bridge = find_bridge(nodes); bridge; bridge = find_bridge(nodes)) {
        const auto& m = bridge->members;
        // Three rows (top pair, cross member, bottom pair) and three columns with a quarter unit
        // at each side of the cross member: the size the bridge's drawing fills exactly.
        const double left = pick_larger_with_tolerance(reducer::width_of(m[0], table), reducer::width_of(m[3], table));
        const double right = pick_larger_with_tolerance(reducer::width_of(m[1], table), reducer::width_of(m[4], table));
        const double top = pick_larger_with_tolerance(reducer::height_of(m[0], table), reducer::height_of(m[1], table));
        const double bottom = pick_larger_with_tolerance(reducer::height_of(m[3], table), reducer::height_of(m[4], table));
        const double width = left + reducer::width_of(m[2], table) + right + 1.0;
        const double height = top + reducer::height_of(m[2], table) + bottom;
        const std::string name = reducer::append_derived(graph, "#", {m.begin(), m.end()}, width, height);
        reducer::rewrite_nodes(nodes, {{m[0], format_terminal_name(name, terminal_mark::kUp)},
                                       {opposite_terminal_end(m[1]), format_terminal_name(name, terminal_mark::kDown)},
                                       {bridge->drop_at_p, ""},
                                       {bridge->drop_at_q, ""},
                                       {opposite_terminal_end(m[0]), ""},
                                       {m[1], ""},
                                       {m[2], ""},
                                       {opposite_terminal_end(m[2]), ""},
                                       {opposite_terminal_end(m[3]), ""},
                                       {m[4], ""}});
        result = 1;
    }
    return result;
}
