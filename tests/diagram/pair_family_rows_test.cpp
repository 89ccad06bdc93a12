// Family rows of the pair rules expand into the rules their worked examples name: the marks s and
// t bound in the trying order (○, ○), (○, ●), (●, ○), (●, ●), s̄ and t̄ the other outer marks, and
// the orientations o(s), o(t).
#include <gtest/gtest.h>

#include "diagram/rules/paired_rules.h"

namespace {

// The fields of a printed row: number, code, condition, orientations, members, W, H, rewrite.
std::vector<std::string> fields(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t at; (at = text.find(" | ", from)) != std::string::npos; from = at + 3) out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
}

enum Field { Number, Code, Condition, Orientations, Members, Width, Height };

struct Worked {
    int rule;
    Field field;
    const char* text;
};

const Worked kWorked[] = {
    {151, Condition, "[X◎=Y●] ∧ [X○~Y◎] ∧ [X●~y○']"},
    {175, Members, "[X○, y◎', y○, Y○]"},
    {177, Members, "[X●, y◎', y○, Y○]"},
    {179, Condition, "[X◎=Y●] ∧ [x○'~y◎'] ∧ [x●'~Y○]"},
    {199, Condition, "x◎ ≠ ∅ ∧ y● ≠ ∅ ∧ x◎ = y●' ∧ [x○'~Y◎] ∧ [X●~Y○]"},
    {209, Height, "H(y◎) + H(X) + max(H(y●), H(Y))"},
    {212, Height, "H(X) + max(max(H(y○), H(Y)), H(y●)) + 0.125"},
    {227, Condition, "x◎ ≠ ∅ ∧ y● ≠ ∅ ∧ x◎ = y●' ∧ [X○~y◎'] ∧ [x●'~Y○]"},
    {235, Members, "[X○, x◎, y◎', y○, Y○]"},
    {237, Members, "[X●, x◎, y◎', y○, Y○]"},
    {251, Members, "[X○, x◎, x●, y◎', y○, Y○]"},
    {253, Members, "[X●, x◎, x○, y◎', y○, Y○]"},
    {259, Condition, "[X●=Y●] ∧ [x○'~Y◎] ∧ [X◎~Y○]"},
    {273, Members, "[X●, x●', y◎', Y○]"},
    {304, Condition, "x○ ≠ ∅ ∧ y○ ≠ ∅ ∧ x○ = y○' ∧ [x●'~Y◎] ∧ [x◎'~Y●]"},
    {317, Members, "[X●, x○, x◎, y◎', Y○]"},
    {317, Orientations, "[\"右\", \"右\"]"},
    {335, Condition, "[X○=Y●] ∧ [X◎~Y◎] ∧ [x●'~Y○]"},
    {365, Members, "[X●, x◎', x○, y◎', y○, Y○]"},
    {365, Orientations, "[\"右\", \"右\"]"},
    {368, Condition, "x● ≠ ∅ ∧ x● = y○' ∧ [X○~Y●] ∧ [x◎'~Y◎]"},
};

TEST(PairRules, FamilyRowsExpandIntoTheirWorkedRules) {
    const RuleTable& table = pair_rule_table();
    ASSERT_GE(table.rows.size(), 368u);
    for (const Worked& w : kWorked) {
        const RuleRow& row = table.rows[w.rule - 1];
        ASSERT_EQ(row.number, w.rule);
        const std::vector<std::string> f = fields(row.text);
        ASSERT_GT(f.size(), size_t(w.field)) << row.text;
        EXPECT_EQ(f[w.field], w.text) << "rule " << w.rule;
    }
}

}  // namespace
