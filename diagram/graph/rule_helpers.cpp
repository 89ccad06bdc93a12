/*
 * Small helpers for the reduction rules. They collect three-terminal elements from the nodes, pick
 * the partner or third entry out of id-based nodes, take a maximum with a tolerance, and classify
 * how a terminal's far end is linked. classify_terminal_link has two forms: one walks the nodes,
 * the other looks the far end up in a NodeIndex built from those same nodes.
 */
#include "diagram/graph/rule_helpers.h"

#include "diagram/graph/net_routines.h"
#include "model/names/circuit_numbers.h"
#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"
#include "model/names/utf8_chars.h"

void collect_three_terminal_components(const NodeList& nodes, std::vector<std::string>& out) {
    for (const Node& node : nodes)
        for (const std::string& entry : node.terminals) {
            if (!contains_three_terminal_mark(entry)) continue;
            std::string name = strip_terminal_mark(entry);
            // The contains_text check keeps the list unique in first-seen order, at the cost of a
            // linear search for each entry.
            if (!contains_text(out, name)) out.push_back(std::move(name));
        }
}

TerminalId get_other_entry_of_pair(TerminalId t, const IdNode& pair) {
    if (pair.empty()) return TerminalIds::kEmpty;
    // pair[0] is returned when it is not t or when the node has one entry; a pair {t, t} gives
    // pair[1], which is t.
    if (pair[0] != t || pair.size() < 2) return pair[0];
    return pair[1];
}

TerminalId find_third_entry_of_node(TerminalId p, TerminalId q, const IdNode& entries) {
    bool has_p = false, has_q = false;
    TerminalId third = TerminalIds::kEmpty;
    for (TerminalId entry : entries) {
        if (entry == p) {
            has_p = true;
        } else if (entry == q) {
            has_q = true;
        } else if (entry != TerminalIds::kEmpty) {
            // When more than one further entry exists, each overwrites the last, so the last one
            // wins.
            third = entry;
        }
    }
    return has_p && has_q ? third : TerminalIds::kEmpty;
}

double pick_largest_of_five(double a, double b, double c, double d, double e) {
    double r = a;
    for (double v : {b, c, d, e})
        if (v - r > kTolerance) r = v;
    return r;
}

// An entry without a far end is free-ended: no node holds what it does not have.
int classify_terminal_link(const NodeList& nodes, const std::string& t) {
    if (contains_three_terminal_mark(t)) return 3;
    const std::string far = opposite_terminal_end(t);
    // An entry with no far end counts as free-ended.
    if (far.empty()) return 1;
    for (const Node& node : nodes) {
        // The first node holding the far end decides the answer: alone gives 1, shared gives 2.
        if (node.terminals.size() == 1 && node.terminals[0] == far) return 1;
        if (node.terminals.size() >= 2 && contains_text(node.terminals, far)) return 2;
    }
    return 1;
}

int classify_terminal_link(const NodeList& nodes, const reducer::NodeIndex& index, const std::string& t) {
    if (contains_three_terminal_mark(t)) return 3;
    const std::string far = opposite_terminal_end(t);
    const int k = far.empty() ? -1 : index.node_of(far);
    // A far end in no node (-1) and a far end alone in its node both give 1.
    return k >= 0 && nodes[static_cast<size_t>(k)].terminals.size() >= 2 ? 2 : 1;
}

