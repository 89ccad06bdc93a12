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

const std::string kSupplyGroup = "拟电源1";

// A text that may stand as a partner or third entry: not an end of the supply group, unmarked.
bool usable(const std::string& t) {
    return !t.empty() && strip_terminal_mark(t) != kSupplyGroup && !contains_three_terminal_mark(t);
}

// Scan 1: joins, links and partners; the last qualifying node gives a partner.
void scan_links_and_partners(const NodeList& nodes, RuleFacts& f) {
    const std::string names[2] = {f.texts[ps::X], f.texts[ps::Y]};
    for (const Node& n : nodes) {
        for (int s = 0; s < 3; ++s)
            for (int t = 0; t < 3; ++t)
                if (contains_text(n.terminals, f.texts[ps::Xm + s]) && contains_text(n.terminals, f.texts[ps::Ym + t])) {
                    f.facts[pf::join + 3 * s + t] = 1;
                    if (n.terminals.size() == 2) f.facts[pf::link + 3 * s + t] = 1;
                }
        if (n.terminals.size() != 2) continue;
        for (int s = 0; s < 3; ++s)
            for (int who = 0; who < 2; ++who) {
                const std::string& own = f.texts[(who ? ps::Ym : ps::Xm) + s];
                if (!contains_text(n.terminals, own) || touches_three_terminal_element(n, names[1 - who])) continue;
                const std::string c = get_other_entry_of_pair(own, n.terminals);
                if (usable(c)) f.texts[(who ? ps::yp : ps::xp) + s] = c;
            }
    }
    for (int k = 0; k < 6; ++k) f.texts[ps::xf + k] = get_opposite_terminal(f.texts[ps::xp + k]);
}

// Scan 2: the partner joins, 0 wherever a partner they use is ∅.
void scan_partner_joins(const NodeList& nodes, RuleFacts& f) {
    for (const Node& n : nodes)
        for (int s = 0; s < 3; ++s)
            for (int t = 0; t < 3; ++t) {
                const bool xs = !f.texts[ps::xp + s].empty(), yt = !f.texts[ps::yp + t].empty();
                const bool has_xf = xs && contains_text(n.terminals, f.texts[ps::xf + s]);
                const bool has_yf = yt && contains_text(n.terminals, f.texts[ps::yf + t]);
                const int k = 3 * s + t;
                if (has_xf && has_yf) f.facts[pf::far_far + k] = 1;
                if (has_yf && contains_text(n.terminals, f.texts[ps::Xm + s])) f.facts[pf::own_far + k] = 1;
                if (has_xf && contains_text(n.terminals, f.texts[ps::Ym + t])) f.facts[pf::far_own + k] = 1;
            }
}

// Scan 3: the third entries of three-entry nodes; the last qualifying node wins.
void scan_third_entries(const NodeList& nodes, RuleFacts& f) {
    auto missing_partner = [&](int slot) {
        return slot >= ps::xf && slot < ps::xf + 6 && f.texts[slot - ps::xf + ps::xp].empty();
    };
    for (const Node& n : nodes) {
        if (n.terminals.size() != 3) continue;
        for (int s = 0; s < 3; ++s)
            for (int j = 0; j < 12; ++j) {
                const PairThirdEntry e = pair_third_entry(s, j);
                if (missing_partner(e.a) || missing_partner(e.b)) continue;
                const std::string c = find_third_entry_of_node(f.texts[e.a], f.texts[e.b], n.terminals);
                if (usable(c)) f.texts[ps::third + 12 * s + j] = c;
            }
    }
}

// One sweep over the ordered pairs; true when a rule fired (the sweep then ends at once).
bool sweep(DiagramGraph& graph, const RuleTable& table) {
    std::vector<std::string> elements;
    collect_three_terminal_components(graph.nodes, elements);
    if (elements.size() < 2) return false;
    const RuleVocabulary& v = pair_rule_vocabulary();
    RuleFacts f(v);
    const int last = int(table.rows.size()) + 1;
    for (size_t i = 0; i < elements.size(); ++i)
        for (size_t j = 0; j < elements.size(); ++j) {
            if (i == j) continue;
            compute_pair_facts(graph.nodes, elements[i], elements[j], f);
            if (const RuleRow* row = first_matching_rule(table, 1, last, f)) {
                apply_rule_row(*row, v, f, graph);
                return true;
            }
        }
    return false;
}

}  // namespace

void compute_pair_facts(const NodeList& nodes, const std::string& x, const std::string& y, RuleFacts& f) {
    std::fill(f.texts.begin(), f.texts.end(), std::string());
    std::fill(f.facts.begin(), f.facts.end(), 0);
    f.texts[ps::X] = x;
    f.texts[ps::Y] = y;
    for (int k = 0; k < 3; ++k) {
        f.texts[ps::Xm + k] = x + kPairMarks[k];
        f.texts[ps::Ym + k] = y + kPairMarks[k];
    }
    scan_links_and_partners(nodes, f);
    scan_partner_joins(nodes, f);
    scan_third_entries(nodes, f);
}

int reduce_paired_three_terminal_patterns(DiagramGraph& graph) {
    const RuleTable& table = pair_rule_table();
    if (table.rows.empty()) return 0;
    int result = 0;
    while (sweep(graph, table)) result = 1;
    return result;
}
