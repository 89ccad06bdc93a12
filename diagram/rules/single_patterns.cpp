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

const std::string kSupplyGroup = "拟电源1";
const char* const kMarks[3] = {"◎", "○", "●"};

// A terminal that may stand in a rule: not an end of the supply group and not three-terminal.
bool usable(const std::string& t) {
    return strip_terminal_mark(t) != kSupplyGroup && !contains_three_terminal_mark(t);
}

// X's terminals, its partners (the last qualifying two-entry node wins) and their far ends.
void fill_element_facts(const NodeList& nodes, const std::string& x, RuleFacts& f) {
    f.texts[s::X] = x;
    for (int k = 0; k < 3; ++k) {
        f.texts[s::Xm + k] = x + kMarks[k];
        f.texts[s::pm + k].clear();
    }
    for (const Node& m : nodes)
        for (int k = 0; k < 3; ++k) {
            const std::string& own = f.texts[s::Xm + k];
            if (m.terminals.size() != 2 || !contains_text(m.terminals, own)) continue;
            const std::string c = get_other_entry_of_pair(own, m.terminals);
            if (usable(c)) f.texts[s::pm + k] = c;
        }
    for (int k = 0; k < 3; ++k) f.texts[s::pm_far + k] = get_opposite_terminal(f.texts[s::pm + k]);
}

// The group's entry test on node N; when it holds, P, Q, their far ends and the eight facts.
bool enter_group(const NodeList& nodes, const Node& n, const SingleGroup& g, RuleFacts& f) {
    if (g.assured >= 0 && f.texts[g.assured].empty()) return false;
    const std::string& attach = f.texts[g.attach];
    if (!contains_text(n.terminals, attach) || n.terminals.size() != 3) return false;
    std::vector<std::string> rest = n.terminals;
    rest.erase(std::find(rest.begin(), rest.end(), attach));
    const std::string& p = rest[0];
    const std::string& q = rest[1];
    if (p.empty() || q.empty() || !usable(p) || !usable(q)) return false;
    f.texts[s::P] = p;
    f.texts[s::Q] = q;
    f.texts[s::P_far] = get_opposite_terminal(p);
    f.texts[s::Q_far] = get_opposite_terminal(q);
    const int looks[4] = {g.a1, g.a2, g.b1, g.b2};
    std::fill(f.facts.begin(), f.facts.end(), 0);
    for (const Node& m : nodes)
        for (int near = 0; near < 2; ++near) {
            if (!contains_text(m.terminals, f.texts[near ? s::Q_far : s::P_far])) continue;
            for (int k = 0; k < 4; ++k)
                if (contains_text(m.terminals, f.texts[looks[k]])) f.facts[near * 4 + k] = 1;
        }
    return true;
}

// Tries every row for X at node N; true when one fired.
bool try_node(DiagramGraph& graph, const Node& n, RuleFacts& f) {
    const RuleTable& table = single_rule_table();
    f.node = &n;
    if (const RuleRow* row = first_matching_rule(table, 1, kSingleNodeRows + 1, f)) {
        apply_rule_row(*row, single_rule_vocabulary(0), f, graph);
        return true;
    }
    for (int g = 1; g <= kSingleGroups; ++g) {
        RuleFacts gf(single_rule_vocabulary(g));
        gf.texts = f.texts;
        if (!enter_group(graph.nodes, n, single_group(g), gf)) continue;
        const int first = kSingleNodeRows + (g - 1) * kSingleGroupRows + 1;
        if (const RuleRow* row = first_matching_rule(table, first, first + kSingleGroupRows, gf)) {
            apply_rule_row(*row, single_rule_vocabulary(g), gf, graph);
            return true;
        }
    }
    return false;
}

bool scan_once(DiagramGraph& graph) {
    std::vector<std::string> elements;
    collect_three_terminal_components(graph.nodes, elements);
    RuleFacts f(single_rule_vocabulary(0));
    for (const std::string& x : elements) {
        fill_element_facts(graph.nodes, x, f);
        for (size_t i = 0; i < graph.nodes.size(); ++i) {
            // A match rewrites the nodes and ends the scan at once, so the reference never dangles.
            if (try_node(graph, graph.nodes[i], f)) return true;
        }
    }
    return false;
}

}  // namespace

int reduce_single_three_terminal_patterns(DiagramGraph& graph) {
    if (single_rule_table().rows.empty()) return 0;
    int result = 0;
    while (scan_once(graph)) result = 1;
    return result;
}
