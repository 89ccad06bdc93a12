// Pair rows written once in their 左左 form: the engine derives the other orientation pairs by
// exchanging ○ and ● on the turned sides, takes a rule's own text where it departs, reads ¬ before
// a link and the far end of a third entry, and refuses rows whose terms the condition does not
// assure. The whole built-in pair table is complete and in order.
#include <gtest/gtest.h>

#include <map>

#include "diagram/rules/paired_rules.h"
#include "diagram/rules/rule_engine.h"
#include "graph_dump.h"

namespace {

RuleTable parse_pairs(const std::string& rows) {
    return parse_rule_table("section pair\nnumbers | code | family | if | orient | members | W | H | rewrite\n" + rows, "pair",
                            [](int n) { return n >= 1 && n <= 4 ? &pair_rule_vocabulary() : nullptr; }, false);
}

// A bridged row with a partner on each side and a rule of its own for 右左.
const std::string kBridge =
    "1-4 | \"┥\" | swap 左左,左右,右左,右右 | T(X○,Y○) ≠ ∅ ∧ T(Y◎,x●') ≠ ∅ ∧ T(X○,Y○)' = T(Y◎,x●') | [\"左\", \"左\"] | "
    "[X○, T(X○,Y○), x●, Y●] | max(W(X) + W(x●), W(T(X○,Y○))) + W(Y) + 0.75 | H(X) + 0.125 | "
    "pass 1 {X○→∅, X●→∅, X◎→new∧, x●→∅, x●'→∅}; pass 2 {Y○→∅, Y●→new∨, Y◎→∅, T(X○,Y○)→∅, T(Y◎,x●')→∅} / 〃 / "
    "pass 1 {X○→∅, X●→∅, X◎→new∧, T(X●,Y○)→∅, T(Y◎,x○')→∅}; pass 2 {Y○→∅, Y●→new∨, Y◎→∅, x○→∅, x○'→∅} / 〃\n";

TEST(RuleSwapRows, OneLeftLeftRowStandsForItsFourOrientationPairs) {
    const RuleTable t = parse_pairs(kBridge);
    ASSERT_TRUE(t.errors.empty()) << t.errors.front();
    ASSERT_EQ(t.rows.size(), 4u);
    const std::string expected[4] = {
        "1 | \"┥\" | T(X○,Y○) ≠ ∅ ∧ T(Y◎,x●') ≠ ∅ ∧ T(X○,Y○)' = T(Y◎,x●') | [\"左\", \"左\"] | [X○, T(X○,Y○), x●, Y●] | "
        "max(W(X) + W(x●), W(T(X○,Y○))) + W(Y) + 0.75 | H(X) + 0.125 | pass 1 {X○→∅, X●→∅, X◎→new∧, x●→∅, x●'→∅}; "
        "pass 2 {Y○→∅, Y●→new∨, Y◎→∅, T(X○,Y○)→∅, T(Y◎,x●')→∅}",
        // Y turned: Y's ○ and ● exchange, also inside T( ); X's terms and ◎ stay.
        "2 | \"┥\" | T(X○,Y●) ≠ ∅ ∧ T(Y◎,x●') ≠ ∅ ∧ T(X○,Y●)' = T(Y◎,x●') | [\"左\", \"右\"] | [X○, T(X○,Y●), x●, Y○] | "
        "max(W(X) + W(x●), W(T(X○,Y●))) + W(Y) + 0.75 | H(X) + 0.125 | pass 1 {X○→∅, X●→∅, X◎→new∧, x●→∅, x●'→∅}; "
        "pass 2 {Y●→∅, Y○→new∨, Y◎→∅, T(X○,Y●)→∅, T(Y◎,x●')→∅}",
        // The rule's own rewrite stands as written; the other fields are exchanged on X's side.
        "3 | \"┥\" | T(X●,Y○) ≠ ∅ ∧ T(Y◎,x○') ≠ ∅ ∧ T(X●,Y○)' = T(Y◎,x○') | [\"右\", \"左\"] | [X●, T(X●,Y○), x○, Y●] | "
        "max(W(X) + W(x○), W(T(X●,Y○))) + W(Y) + 0.75 | H(X) + 0.125 | pass 1 {X○→∅, X●→∅, X◎→new∧, T(X●,Y○)→∅, "
        "T(Y◎,x○')→∅}; pass 2 {Y○→∅, Y●→new∨, Y◎→∅, x○→∅, x○'→∅}",
        // "〃" is the 左左 text exchanged for this rule, not the text before it.
        "4 | \"┥\" | T(X●,Y●) ≠ ∅ ∧ T(Y◎,x○') ≠ ∅ ∧ T(X●,Y●)' = T(Y◎,x○') | [\"右\", \"右\"] | [X●, T(X●,Y●), x○, Y○] | "
        "max(W(X) + W(x○), W(T(X●,Y●))) + W(Y) + 0.75 | H(X) + 0.125 | pass 1 {X●→∅, X○→∅, X◎→new∧, x○→∅, x○'→∅}; "
        "pass 2 {Y●→∅, Y○→new∨, Y◎→∅, T(X●,Y●)→∅, T(Y◎,x○')→∅}",
    };
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t.rows[k].text, expected[k]);
}

TEST(RuleSwapRows, NegatedLinksAndThreeNewEnds) {
    const RuleTable t = parse_pairs(
        "1-2 | \"〓\" | swap 左左,左右 | [X○~Y○] ∧ ¬[X○=Y○] | [\"左\", \"左\"] | [X○, Y●] | W(X) | H(X) | "
        "pass 1 {X○→new○, X●→new●, X◎→new◎}; pass 2 {Y○→∅, Y●→∅, Y◎→∅}\n");
    ASSERT_TRUE(t.errors.empty()) << t.errors.front();
    const RuleVocabulary& v = pair_rule_vocabulary();
    TerminalIds names;
    RuleFacts f(v, names);
    const int join = v.fact_slot("[X○~Y○]"), link = v.fact_slot("[X○=Y○]");
    struct Case { bool joined, linked, holds; };
    for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        f.facts[join] = c.joined;
        f.facts[link] = c.linked;
        EXPECT_EQ(rule_condition_holds(t.rows[0].condition, f), c.holds) << c.joined << c.linked;
    }
    EXPECT_EQ(t.rows[1].text.rfind("2 | \"〓\" | [X○~Y●] ∧ ¬[X○=Y●] | [\"左\", \"右\"]", 0), 0u) << t.rows[1].text;
}

TEST(RuleSwapRows, FarEndOfAThirdEntryIsComparedAsText) {
    const RuleTable t = parse_pairs(
        "1 | \"┐\" | | T(X○,Y○) ≠ ∅ ∧ T(X●,Y●) ≠ ∅ ∧ T(X○,Y○)' = T(X●,Y●) | [\"左\", \"左\"] | [X○, T(X○,Y○), Y●] | W(X) | H(X) | "
        "pass 1 {X◎→new∧, T(X○,Y○)→∅}; pass 2 {Y◎→new∨}\n");
    ASSERT_TRUE(t.errors.empty()) << t.errors.front();
    const RuleVocabulary& v = pair_rule_vocabulary();
    TerminalIds names;
    RuleFacts f(v, names);
    f.set(v.text_slot("T(X○,Y○)"), "电阻1∧");
    struct Case { const char* t2; bool holds; };
    for (const Case c : {Case{"电阻1∨", true}, Case{"电阻1∧", false}, Case{"电阻2∨", false}, Case{"", false}}) {
        f.set(v.text_slot("T(X●,Y●)"), c.t2);
        EXPECT_EQ(rule_condition_holds(t.rows[0].condition, f), c.holds) << c.t2;
    }
}

TEST(RuleSwapRows, FaultyRowsAreRefusedWithTheirRule) {
    const std::string tail = " | W(X) | H(X) | pass 1 {X◎→new∧}; pass 2 {Y◎→new∨}\n";
    struct Case { std::string row, error; };
    const Case cases[] = {
        // A partner is assured by the third entry beside its far end, another partner is not.
        {"1 | \"├\" | | T(Y○,x○') ≠ ∅ | [\"左\", \"左\"] | [X○, x●]" + tail, "x● is used but the condition does not assure x●"},
        {"1-2 | \"├\" | swap 左左,左右 | T(Y○,x○') ≠ ∅ | [\"右\", \"左\"] | [X○, x○]" + tail, "written in its 左左 form"},
        {"1-2 | \"├\" | swap 左左,左右 | T(Y○,x○') ≠ ∅ | [\"左\", \"左\"] | [X○] / 〃 / [Y○]" + tail, "3 alternatives for 2"},
        {"1-2 | \"├\" | swap 左左,上右 | T(Y○,x○') ≠ ∅ | [\"左\", \"左\"] | [X○]" + tail, "two of 左 and 右"},
        {"1-3 | \"├\" | swap 左左,左右 | T(Y○,x○') ≠ ∅ | [\"左\", \"左\"] | [X○]" + tail, "3 numbers for 2"},
        {"1 | \"├\" | | ¬x○ ≠ ∅ | [\"左\", \"左\"] | [X○]" + tail, "¬ stands only before a fact"},
        {"1 | \"├\" | | T(Y○,x○')' ≠ ∅ | [\"左\", \"左\"] | [X○]" + tail, "tests a text, not a far end"},
    };
    for (const Case& c : cases) {
        const RuleTable t = parse_pairs(c.row);
        ASSERT_FALSE(t.errors.empty()) << c.row;
        EXPECT_NE(t.errors.front().find(c.error), std::string::npos) << t.errors.front();
        EXPECT_TRUE(t.rows.empty());
    }
    // The partner in the same third entry is assured.
    EXPECT_TRUE(parse_pairs("1 | \"├\" | | T(Y○,x○') ≠ ∅ | [\"左\", \"左\"] | [X○, x○']" + tail).errors.empty());
}

TEST(RuleSwapRows, BuiltInPairTableIsCompleteAndInOrder) {
    const RuleTable& t = pair_rule_table();
    ASSERT_TRUE(t.errors.empty()) << t.errors.front();
    ASSERT_EQ(t.rows.size(), size_t(kPairRuleCount));
    for (size_t k = 0; k < t.rows.size(); ++k) EXPECT_EQ(t.rows[k].number, int(k) + 1);
    // ┐ ┑ ┛ ┓ have rules for 左左 and 左右 only; every other code of the last rows has four.
    std::map<std::string, std::vector<std::string>> pairs;
    for (int n = 378; n <= kPairRuleCount; ++n)
        pairs[t.rows[n - 1].code].push_back(t.rows[n - 1].orientation.first[0] + t.rows[n - 1].orientation.first[1]);
    EXPECT_EQ(pairs.size(), 48u);
    for (const auto& [code, list] : pairs) {
        const bool two = code == "┐" || code == "┑" || code == "┛" || code == "┓";
        EXPECT_EQ(list, two ? std::vector<std::string>({"左左", "左右"})
                            : std::vector<std::string>({"左左", "左右", "右左", "右右"}))
            << code;
    }
}

}  // namespace
