/*
 * Folds the diagram supply and any single-throw switch wired alone to one of its poles into one
 * group element. build_supply_group scans two-terminal nodes for such switches, records the group
 * in the table, then rewrites every node so the group's ends replace the poles or the switches'
 * far ends and the ends swallowed inside the group are dropped.
 */
#include "diagram/builder/supply_group.h"

#include <algorithm>
#include <string>

#include "diagram/graph/net_routines.h"
#include "model/names/terminal_name.h"

namespace {

// The group's two end names, built once and shared by every rewrite below.
const std::string kGroupPlus = format_terminal_name(kSupplyGroup, terminal_mark::kUp);
const std::string kGroupMinus = format_terminal_name(kSupplyGroup, terminal_mark::kDown);

// A single-throw switch ("开关…") that is not the element already absorbed on the other side.
bool absorbable_switch(const std::string& entry, const std::string& other_side) {
    // Comparing stripped names keeps a switch already taken on one pole from being taken again on
    // the other.
    return entry.starts_with("开关") && strip_terminal_mark(entry) != strip_terminal_mark(other_side);
}

void rewrite_all(NodeList& nodes, const Renames& renames) {
    for (Node& node : nodes) replace_node_terminals(node, renames);
}

}  // namespace

std::string diagram_supply(const std::vector<Component>& components) {
    // "电源1" wins even when another supply is listed before it.
    static const std::string kSupply = "电源", kNamed = "电源1";
    const auto is_supply = [](const Component& c) { return c.kind == kSupply; };
    if (std::any_of(components.begin(), components.end(),
                    [&](const Component& c) { return is_supply(c) && c.id_name == kNamed; }))
        return kNamed;
    const auto first = std::find_if(components.begin(), components.end(), is_supply);
    return first == components.end() ? std::string() : first->id_name;
}

void build_supply_group(DiagramGraph& graph, const std::string& supply) {
    const std::string plus = format_terminal_name(supply, terminal_mark::kUp);
    const std::string minus = format_terminal_name(supply, terminal_mark::kDown);
    NodeList& nodes = graph.nodes;
    std::string far_plus, near_minus;  // P and N
    int absorbed = 0;
    for (const Node& node : nodes) {
        // Only a node of exactly two entries is a pole wired straight to a switch and nothing
        // else.
        if (node.terminals.size() != 2) continue;
        const std::string& a = node.terminals[0];
        const std::string& b = node.terminals[1];
        // The plus side keeps the switch's opposite end, which becomes the group's plus end; a
        // later match on the same pole overwrites it but still adds to absorbed.
        if (a == plus && absorbable_switch(b, near_minus)) {
            far_plus = opposite_terminal_end(b);
        } else if (b == plus && absorbable_switch(a, near_minus)) {
            far_plus = opposite_terminal_end(a);
        } else if (a == minus && absorbable_switch(b, far_plus)) {
            // The minus side keeps the switch's own end; its opposite end becomes the group's
            // minus end in the rewrite below.
            near_minus = b;
        } else if (b == minus && absorbable_switch(a, far_plus)) {
            near_minus = a;
        } else {
            continue;
        }
        ++absorbed;
    }
    ++graph.counter;
    // The members run plus-side end, pole, minus-side switch end; with one switch on each pole
    // absorbed is 2 and the sixth field reads 3.0.
    graph.table.push_back(VirtualComponent{kSupplyGroup, "*", {far_plus, plus, near_minus}, {}, 0.0, 1.0 + absorbed, 1.0});

    const bool plus_side = !far_plus.empty(), minus_side = !near_minus.empty();
    if (plus_side && minus_side) {
        // With switches on both poles, their outer ends become the group ends and their inner ends
        // are dropped.
        rewrite_all(nodes, {{far_plus, kGroupPlus}, {opposite_terminal_end(far_plus), ""},
                            {opposite_terminal_end(near_minus), kGroupMinus}, {near_minus, ""}});
        // Both poles are now inside the group and leave every node.
        rewrite_all(nodes, {{plus, ""}, {minus, ""}});
    } else if (plus_side) {
        // Only the plus pole had a switch, so the minus pole itself becomes the group's minus end.
        rewrite_all(nodes, {{far_plus, kGroupPlus}, {opposite_terminal_end(far_plus), ""}, {minus, kGroupMinus},
                            {plus, ""}});
    } else if (minus_side) {
        // Only the minus pole had a switch, so the plus pole itself becomes the group's plus end.
        rewrite_all(nodes, {{plus, kGroupPlus}, {minus, ""}, {opposite_terminal_end(near_minus), kGroupMinus},
                            {near_minus, ""}});
    } else {
        // With no switch, the poles are simply renamed to the group ends.
        rewrite_all(nodes, {{plus, kGroupPlus}, {minus, kGroupMinus}});
    }
}
