/*
 * Builds the pair routine's vocabulary and parses the pair section of the built-in rule text
 * against it. The vocabulary holds the printable name of every text and fact slot, the partner
 * each slot needs, and the partners each third entry implies. Both are built once, on first use,
 * and then shared. pair_third_entry decides which two slots each third entry T(a,b) joins, and the
 * vocabulary names those entries through the same function, so each entry's name and the slots its
 * scan reads always agree.
 */
#include "diagram/rules/paired_rules.h"

#include <iostream>

namespace ps = pair_slot;

PairThirdEntry pair_third_entry(int s, int j) {
    // Per mark s of X, in the order ○, ●, ◎ of Y's marks t: T(Xs,Yt), T(Xs,yt'), T(Yt,xs'), T(xs',yt').
    static const int kOrder[3] = {1, 2, 0};
    // Example: j = 4 gives t = kOrder[1] = 2 and block j / 3 = 1, so the pair of slots is (Xm + s,
    // yf + 2).
    const int t = kOrder[j % 3];
    switch (j / 3) {
    case 0: return {ps::Xm + s, ps::Ym + t};
    case 1: return {ps::Xm + s, ps::yf + t};
    case 2: return {ps::Ym + t, ps::xf + s};
    default: return {ps::xf + s, ps::yf + t};
    }
}

namespace {

RuleVocabulary make_vocabulary() {
    RuleVocabulary v;
    v.orientation_count = 2;
    v.texts.resize(ps::count);
    v.element.assign(ps::count, false);
    v.needs.assign(ps::count, -1);
    v.texts[ps::X] = "X";
    v.texts[ps::Y] = "Y";
    v.element[ps::X] = v.element[ps::Y] = true;
    for (int k = 0; k < 3; ++k) {
        const std::string m(kSlotMarks[k]);
        v.texts[ps::Xm + k] = "X" + m;
        v.texts[ps::Ym + k] = "Y" + m;
        v.texts[ps::xp + k] = "x" + m;
        v.texts[ps::yp + k] = "y" + m;
        v.texts[ps::xf + k] = "x" + m + "'";
        v.texts[ps::yf + k] = "y" + m + "'";
        // A partner and its far end both need that partner. A value of -1 elsewhere means the slot
        // needs none.
        v.needs[ps::xp + k] = v.needs[ps::xf + k] = ps::xp + k;
        v.needs[ps::yp + k] = v.needs[ps::yf + k] = ps::yp + k;
    }
    v.implies.resize(ps::count);
    for (int s = 0; s < 3; ++s)
        for (int j = 0; j < 12; ++j) {
            const PairThirdEntry e = pair_third_entry(s, j);
            const int slot = ps::third + 12 * s + j;
            v.texts[slot] = "T(" + v.texts[e.a] + "," + v.texts[e.b] + ")";
            // A third entry needs itself. This lets a condition test it with ≠ ∅, and it must be
            // assured before a row uses it.
            v.needs[slot] = slot;
            // A third entry beside a partner's far end is only looked for when that partner exists.
            for (int side : {e.a, e.b})
                if (v.needs[side] >= 0) v.implies[slot].push_back(v.needs[side]);
        }
    const char* ends[] = {"E∧", "E∨", "new∧", "new∨", "new○", "new◎", "new●"};
    for (int k = 0; k < 7; ++k) v.texts[ps::E_and + k] = ends[k];
    v.facts.resize(pair_fact::count);
    for (int s = 0; s < 3; ++s)
        for (int t = 0; t < 3; ++t) {
            const std::string& Xs = v.texts[ps::Xm + s];
            const std::string& Yt = v.texts[ps::Ym + t];
            const std::string& xs = v.texts[ps::xf + s];
            const std::string& yt = v.texts[ps::yf + t];
            const int k = 3 * s + t;
            v.facts[pair_fact::join + k] = "[" + Xs + "~" + Yt + "]";
            v.facts[pair_fact::link + k] = "[" + Xs + "=" + Yt + "]";
            v.facts[pair_fact::far_far + k] = "[" + xs + "~" + yt + "]";
            v.facts[pair_fact::own_far + k] = "[" + Xs + "~" + yt + "]";
            v.facts[pair_fact::far_own + k] = "[" + xs + "~" + Yt + "]";
        }
    return v;
}

}  // namespace

const RuleVocabulary& pair_rule_vocabulary() {
    static const RuleVocabulary v = make_vocabulary();
    return v;
}

const RuleTable& pair_rule_table() {
    static const RuleTable table = [] {
        RuleTable t = parse_rule_table(
            builtin_rule_text(), "pair",
            [](int n) -> const RuleVocabulary* {
                // Every rule number from 1 to kPairRuleCount reads against this vocabulary. Any
                // other number gets null and is reported as a rule the routine lacks.
                return n >= 1 && n <= kPairRuleCount ? &pair_rule_vocabulary() : nullptr;
            });
        // Errors are only printed. The table is returned all the same, and after any error its
        // rows are empty.
        for (const std::string& e : t.errors) std::cerr << "diagram rules: " << e << '\n';
        return t;
    }();
    return table;
}
