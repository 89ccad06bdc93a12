/*
 * Builds the vocabularies of the single-element routine and its parsed table, each once on first
 * use. single_rule_group maps a rule number to a vocabulary. Rows 1–9 use the node-row vocabulary,
 * which allows node tests. Each later block of eight uses its own group's vocabulary, whose fact
 * names come from kGroups in the same order enter_group fills the fact array.
 */
#include "diagram/rules/single_rules.h"

#include <iostream>

namespace s = single_slot;

namespace {

// Index 0 is a placeholder so groups can be indexed 1–6. Groups 2, 4 and 6 attach at a partner's
// far end, so their entry test assures that partner.
const SingleGroup kGroups[kSingleGroups + 1] = {
    {-1, -1, -1, -1, -1, -1},
    {s::Xm, s::Xo, s::Xf, s::po_far, s::pf_far, -1},
    {s::pm_far, s::Xo, s::Xf, s::po_far, s::pf_far, s::pm},
    {s::Xo, s::Xm, s::Xf, s::pm_far, s::pf_far, -1},
    {s::po_far, s::Xm, s::Xf, s::pm_far, s::pf_far, s::po},
    {s::Xf, s::Xm, s::Xo, s::pm_far, s::po_far, -1},
    {s::pf_far, s::Xm, s::Xo, s::pm_far, s::po_far, s::pf},
};

RuleVocabulary base_vocabulary() {
    RuleVocabulary v;
    v.texts = {"X", "X◎", "X○", "X●", "p◎", "p○", "p●", "p◎'", "p○'", "p●'", "P", "Q", "P'", "Q'", "new∧", "new∨"};
    v.element.assign(s::count, false);
    v.element[s::X] = true;
    v.needs.assign(s::count, -1);
    for (int k = 0; k < 3; ++k) v.needs[s::pm + k] = v.needs[s::pm_far + k] = s::pm + k;
    return v;
}

std::vector<RuleVocabulary> make_vocabularies() {
    std::vector<RuleVocabulary> out;
    RuleVocabulary node_rows = base_vocabulary();
    node_rows.node_tests = true;
    out.push_back(node_rows);
    for (int g = 1; g <= kSingleGroups; ++g) {
        RuleVocabulary v = base_vocabulary();
        const SingleGroup& group = kGroups[g];
        // The order matters: fact k of P' is index k and fact k of Q' is index 4 + k, matching
        // enter_group's facts[near * 4 + k].
        for (int near : {s::P_far, s::Q_far})
            for (int look : {group.a1, group.a2, group.b1, group.b2})
                v.facts.push_back("[" + v.texts[near] + "~" + v.texts[look] + "]");
        if (group.assured >= 0) v.assured.push_back(group.assured);
        out.push_back(v);
    }
    return out;
}

}  // namespace

int single_rule_group(int number) {
    if (number < 1 || number > kSingleRuleCount) return -1;
    if (number <= kSingleNodeRows) return 0;
    // For example, rule 18 gives 1 + (18 − 9 − 1) / 8 = 2, so rows 10–17 are group 1 and rows
    // 18–25 are group 2.
    return 1 + (number - kSingleNodeRows - 1) / kSingleGroupRows;
}

const SingleGroup& single_group(int group) { return kGroups[group]; }

const RuleVocabulary& single_rule_vocabulary(int group) {
    static const std::vector<RuleVocabulary> vocabularies = make_vocabularies();
    return vocabularies[group];
}

const RuleTable& single_rule_table() {
    static const RuleTable table = [] {
        RuleTable t = parse_rule_table(builtin_rule_text(), "single", [](int n) -> const RuleVocabulary* {
            const int g = single_rule_group(n);
            return g < 0 ? nullptr : &single_rule_vocabulary(g);
        });
        for (const std::string& e : t.errors) std::cerr << "diagram rules: " << e << '\n';
        return t;
    }();
    return table;
}
