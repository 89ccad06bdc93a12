/*
 * Helpers for the floating list: reversing the records the rules took out, finding the net each
 * record's end lies in, and testing whether a supply-group end was left alone in a node.
 */
#include "diagram/builder/floating_branches.h"

#include <algorithm>

#include "diagram/graph/rules.h"
#include "diagram/builder/supply_group.h"
#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"

void reverse_record_list(const std::vector<FloatingBranch>& records, std::vector<FloatingBranch>& out) {
    out.insert(out.end(), records.rbegin(), records.rend());
}

void collect_nodes_of_resolved_ends(const std::vector<FloatingBranch>& records, const NodeList& nets,
                                    const std::vector<VirtualComponent>& table, NodeList& out) {
    for (const FloatingBranch& record : records) {
        // The end is resolved through the table first, so a derived element's end is looked up by
        // the real terminal it stands for.
        const std::string end = resolve_element_end(record.terminal, table);
        const auto net = std::find_if(nets.begin(), nets.end(),
                                      [&](const Node& n) { return contains_text(n.terminals, end); });
        out.push_back(net == nets.end() ? Node{} : *net);
    }
}

int supply_end_left_open(const NodeList& nodes) {
    const std::string plus = format_terminal_name(kSupplyGroup, terminal_mark::kUp),
                      minus = format_terminal_name(kSupplyGroup, terminal_mark::kDown);
    return std::any_of(nodes.begin(), nodes.end(), [&](const Node& n) {
        // Only a one-terminal node counts, so a group end sharing its node with anything else is
        // not open.
        return n.terminals.size() == 1 && (n.terminals[0] == plus || n.terminals[0] == minus);
    }) ? 1 : 0;
}
