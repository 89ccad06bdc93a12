// The routine that folds two three-terminal elements X and Y, and the two-terminal elements wired
// between them, into one derived element. Its rules are rows of the rule table; this is their
// frame: the ordered pairs, the three fact scans and the restart after every match.
#include <algorithm>

#include "diagram/graph/net_routines.h"
#include "diagram/graph/rule_helpers.h"
#include "diagram/rules/paired_rules.h"
#include "diagram/rules/rule_engine.h"
#include "diagram/rules/three_terminal_patterns.h"
#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"

namespace ps = pair_slot;
namespace pf = pair_fact;

namespace {

// A text that may stand as a partner or third entry: not an end of the supply group, unmarked.
bool usable_in_paired_rule(const TerminalIds& names, TerminalId t) {
    return t != TerminalIds::kEmpty && names.element(t) != kSupplyGroup && !names.three_terminal(t);
}

// Whether the node holds one of an element's three terminals (the slots first … first + 2).
bool touches(const IdNode& node, const RuleFacts& f, int first) {
    for (int k = 0; k < 3; ++k)
        if (node_holds(node, f.texts[first + k])) return true;
    return false;
}

// Scan 1: joins, links and partners; the last qualifying node gives a partner.
void scan_links_and_partners(const IdNodeList& nodes, RuleFacts& f) {
    for (const IdNode& n : nodes) {
        for (int s = 0; s < 3; ++s)
            for (int t = 0; t < 3; ++t)
                if (node_holds(n, f.texts[ps::Xm + s]) && node_holds(n, f.texts[ps::Ym + t])) {
                    f.facts[pf::join + 3 * s + t] = 1;
                    if (n.size() == 2) f.facts[pf::link + 3 * s + t] = 1;
                }
        if (n.size() != 2) continue;
        for (int s = 0; s < 3; ++s)
            for (int who = 0; who < 2; ++who) {
                const TerminalId own = f.texts[(who ? ps::Ym : ps::Xm) + s];
                if (!node_holds(n, own) || touches(n, f, who ? ps::Xm : ps::Ym)) continue;
                const TerminalId c = get_other_entry_of_pair(own, n);
                if (usable_in_paired_rule(*f.names, c)) f.texts[(who ? ps::yp : ps::xp) + s] = c;
            }
    }
    for (int k = 0; k < 6; ++k) f.texts[ps::xf + k] = f.names->far_end(f.texts[ps::xp + k]);
}

// Scan 2: the partner joins, 0 wherever a partner they use is ∅.
void scan_partner_joins(const IdNodeList& nodes, RuleFacts& f) {
    for (const IdNode& n : nodes)
        for (int s = 0; s < 3; ++s)
            for (int t = 0; t < 3; ++t) {
                const bool xs = f.texts[ps::xp + s] != TerminalIds::kEmpty, yt = f.texts[ps::yp + t] != TerminalIds::kEmpty;
                const bool has_xf = xs && node_holds(n, f.texts[ps::xf + s]);
                const bool has_yf = yt && node_holds(n, f.texts[ps::yf + t]);
                const int k = 3 * s + t;
                if (has_xf && has_yf) f.facts[pf::far_far + k] = 1;
                if (has_yf && node_holds(n, f.texts[ps::Xm + s])) f.facts[pf::own_far + k] = 1;
                if (has_xf && node_holds(n, f.texts[ps::Ym + t])) f.facts[pf::far_own + k] = 1;
            }
}

// Scan 3: the third entries of three-entry nodes; the last qualifying node wins.
void scan_third_entries(const IdNodeList& nodes, RuleFacts& f) {
    auto missing_partner = [&](int slot) {
        return slot >= ps::xf && slot < ps::xf + 6 && f.texts[slot - ps::xf + ps::xp] == TerminalIds::kEmpty;
    };
    for (const IdNode& n : nodes) {
        if (n.size() != 3) continue;
        for (int s = 0; s < 3; ++s)
            for (int j = 0; j < 12; ++j) {
                const PairThirdEntry e = pair_third_entry(s, j);
                if (missing_partner(e.a) || missing_partner(e.b)) continue;
                const TerminalId c = find_third_entry_of_node(f.texts[e.a], f.texts[e.b], n);
                if (usable_in_paired_rule(*f.names, c)) f.texts[ps::third + 12 * s + j] = c;
            }
    }
}

// One sweep over the ordered pairs; true when a rule fired (the sweep then ends at once).
bool sweep(DiagramGraph& graph, const RuleTable& table, TerminalIds& names) {
    std::vector<std::string> elements;
    collect_three_terminal_components(graph.nodes, elements);
    if (elements.size() < 2) return false;
    // A match rewrites the graph and ends the sweep at once, so the numbered nodes never go stale.
    const IdNodeList nodes = names.nodes(graph.nodes);
    const RuleVocabulary& v = pair_rule_vocabulary();
    RuleFacts f(v, names);
    const int last = int(table.rows.size()) + 1;
    for (size_t i = 0; i < elements.size(); ++i)
        for (size_t j = 0; j < elements.size(); ++j) {
            if (i == j) continue;
            compute_pair_facts(nodes, elements[i], elements[j], f);
            if (const RuleRow* row = first_matching_rule(table, 1, last, f)) {
                apply_rule_row(*row, v, f, graph);
                return true;
            }
        }
    return false;
}

}  // namespace

void compute_pair_facts(const IdNodeList& nodes, const std::string& x, const std::string& y, RuleFacts& f) {
    std::fill(f.texts.begin(), f.texts.end(), TerminalIds::kEmpty);
    std::fill(f.facts.begin(), f.facts.end(), 0);
    f.set(ps::X, x);
    f.set(ps::Y, y);
    for (int k = 0; k < 3; ++k) {
        f.set(ps::Xm + k, format_terminal_name(x, kSlotMarks[k]));
        f.set(ps::Ym + k, format_terminal_name(y, kSlotMarks[k]));
    }
    scan_links_and_partners(nodes, f);
    scan_partner_joins(nodes, f);
    scan_third_entries(nodes, f);
}

int reduce_paired_three_terminal_patterns(DiagramGraph& graph) {
    const RuleTable& table = pair_rule_table();
    if (table.rows.empty()) return 0;
    TerminalIds names;
    int result = 0;
    while (sweep(graph, table, names)) result = 1;
    return result;
}
