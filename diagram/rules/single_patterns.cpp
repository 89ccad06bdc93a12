// The routine that folds one three-terminal element and the elements wired alone to its
// terminals into one derived element. The rules are rows of the rule table; this is their frame:
// the scans, the partners of X, the node loop, the six groups with their entry test and facts.
#include <algorithm>

#include "diagram/graph/net_routines.h"
#include "diagram/graph/rule_helpers.h"
#include "diagram/rules/rule_engine.h"
#include "diagram/rules/single_rules.h"
#include "diagram/rules/three_terminal_patterns.h"
#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"

namespace s = single_slot;

namespace {

// A terminal that may stand in a rule: not an end of the supply group and not three-terminal.
bool usable_in_single_rule(const TerminalIds& names, TerminalId t) {
    return names.element(t) != kSupplyGroup && !names.three_terminal(t);
}

// X's terminals, its partners (the last qualifying two-entry node wins) and their far ends.
void fill_element_facts(const IdNodeList& nodes, const std::string& x, RuleFacts& f) {
    const TerminalIds& names = *f.names;
    f.set(s::X, x);
    for (int k = 0; k < 3; ++k) {
        f.set(s::Xm + k, format_terminal_name(x, kSlotMarks[k]));
        f.texts[s::pm + k] = TerminalIds::kEmpty;
    }
    for (const IdNode& m : nodes)
        for (int k = 0; k < 3; ++k) {
            const TerminalId own = f.texts[s::Xm + k];
            if (m.size() != 2 || !node_holds(m, own)) continue;
            const TerminalId c = get_other_entry_of_pair(own, m);
            if (usable_in_single_rule(names, c)) f.texts[s::pm + k] = c;
        }
    for (int k = 0; k < 3; ++k) f.texts[s::pm_far + k] = names.far_end(f.texts[s::pm + k]);
}

// The group's entry test on node N; when it holds, P, Q, their far ends and the eight facts.
bool enter_group(const IdNodeList& nodes, const IdNode& n, const SingleGroup& g, RuleFacts& f) {
    const TerminalIds& names = *f.names;
    if (g.assured >= 0 && f.texts[g.assured] == TerminalIds::kEmpty) return false;
    const TerminalId attach = f.texts[g.attach];
    if (!node_holds(n, attach) || n.size() != 3) return false;
    IdNode rest = n;
    rest.erase(std::find(rest.begin(), rest.end(), attach));
    const TerminalId p = rest[0], q = rest[1];
    if (p == TerminalIds::kEmpty || q == TerminalIds::kEmpty) return false;
    if (!usable_in_single_rule(names, p) || !usable_in_single_rule(names, q)) return false;
    f.texts[s::P] = p;
    f.texts[s::Q] = q;
    f.texts[s::P_far] = names.far_end(p);
    f.texts[s::Q_far] = names.far_end(q);
    const int looks[4] = {g.a1, g.a2, g.b1, g.b2};
    std::fill(f.facts.begin(), f.facts.end(), 0);
    for (const IdNode& m : nodes)
        for (int near = 0; near < 2; ++near) {
            if (!node_holds(m, f.texts[near ? s::Q_far : s::P_far])) continue;
            for (int k = 0; k < 4; ++k)
                if (node_holds(m, f.texts[looks[k]])) f.facts[near * 4 + k] = 1;
        }
    return true;
}

// Tries every row for X at node N; true when one fired.
bool try_node(DiagramGraph& graph, const IdNodeList& nodes, const IdNode& n, RuleFacts& f) {
    const RuleTable& table = single_rule_table();
    f.node = &n;
    if (const RuleRow* row = first_matching_rule(table, 1, kSingleNodeRows + 1, f)) {
        apply_rule_row(*row, single_rule_vocabulary(0), f, graph);
        return true;
    }
    for (int g = 1; g <= kSingleGroups; ++g) {
        RuleFacts gf(single_rule_vocabulary(g), *f.names);
        gf.texts = f.texts;
        if (!enter_group(nodes, n, single_group(g), gf)) continue;
        const int first = kSingleNodeRows + (g - 1) * kSingleGroupRows + 1;
        if (const RuleRow* row = first_matching_rule(table, first, first + kSingleGroupRows, gf)) {
            apply_rule_row(*row, single_rule_vocabulary(g), gf, graph);
            return true;
        }
    }
    return false;
}

bool scan_once(DiagramGraph& graph, TerminalIds& names) {
    std::vector<std::string> elements;
    collect_three_terminal_components(graph.nodes, elements);
    if (elements.empty()) return false;
    // A match rewrites the graph and ends the scan at once, so the numbered nodes never go stale.
    const IdNodeList nodes = names.nodes(graph.nodes);
    RuleFacts f(single_rule_vocabulary(0), names);
    for (const std::string& x : elements) {
        fill_element_facts(nodes, x, f);
        for (const IdNode& n : nodes)
            if (try_node(graph, nodes, n, f)) return true;
    }
    return false;
}

}  // namespace

int reduce_single_three_terminal_patterns(DiagramGraph& graph) {
    if (single_rule_table().rows.empty()) return 0;
    TerminalIds names;
    int result = 0;
    while (scan_once(graph, names)) result = 1;
    return result;
}
