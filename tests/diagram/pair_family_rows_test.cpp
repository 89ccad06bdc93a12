// Family rows of the pair rules expand into the rules their worked examples name: the marks s and
// t bound in the trying order (○, ○), (○, ●), (●, ○), (●, ●), s̄ and t̄ the other outer marks, and
// the orientations o(s), o(t).
#include <gtest/gtest.h>

#include <cstdlib>

#include "diagram/rules/paired_rules.h"

namespace {

// The fields of a printed row: number, code, condition, orientations, members, W, H, rewrite.
std::vector<std::string> fields(const std::string& text) {
    // Splits a printed row at each " | " separator, in order, so "156 | \"с\" | [X◎=Y○] …" yields
    // "156", "\"с\"", "[X◎=Y○] …" and so on. The piece after the last separator is pushed after
    // the loop, so a text with no separator comes back as a single field.
    std::vector<std::string> out;
    size_t from = 0;
    // Each find looks from just past the previous separator, and from steps over its three
    // characters. Because of this, fields are taken whole even though they contain spaces and
    // marks such as "∧".
    for (size_t at; (at = text.find(" | ", from)) != std::string::npos; from = at + 3) out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
}

// The enumerators are indexes into the vector fields returns and follow the printed order: Number
// is 0, Condition 2, Height 6. The rewrite, the eighth field, has no enumerator, so kWorked cannot
// check it.
enum Field { Number, Code, Condition, Orientations, Members, Width, Height };

// One expected field of one rule: rule is the printed rule number (1-based), field picks the piece
// of the row, and text is that piece exactly as printed.
struct Worked {
    int rule;
    Field field;
    const char* text;
};

// A rule can appear more than once to check several fields. For example, 317 and 365 each have one
// entry for Members and one for Orientations.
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
    // The highest rule in kWorked is 368, so this size check keeps every table.rows[w.rule - 1]
    // below in range.
    ASSERT_GE(table.rows.size(), 368u);
    for (const Worked& w : kWorked) {
        // Rows are read by number minus one, so rule 151 is rows[150]. The next assertion stops
        // the test if the table does not keep that numbering, so a gap or a reorder fails there
        // instead of comparing some other rule's text.
        const RuleRow& row = table.rows[w.rule - 1];
        ASSERT_EQ(row.number, w.rule);
        const std::vector<std::string> f = fields(row.text);
        // Guards the index on the next line. A Height check needs at least 7 fields, and on
        // failure the whole row text is printed.
        ASSERT_GT(f.size(), size_t(w.field)) << row.text;
        // This is a plain string comparison, so spacing, primes (') and the order of values inside
        // a max must all match the worked text.
        EXPECT_EQ(f[w.field], w.text) << "rule " << w.rule;
    }
}

// The rules whose text departs from their family's first rule: the order of the values inside one
// maximum (#199–#201, #217, #313), and which renames go in which pass (#211–#213 carry the spine's
// partners in pass 1; the rules with s = ● of "с", "ч", "ш", "ы" and "ㄉ" drop Q's pairs first).
// Each is held whole against the rule as written out.
TEST(PairRules, RulesThatDepartFromTheirRowReadAsWritten) {
    // Each entry is one complete printed row, written as two adjacent literals that the compiler
    // joins. The first holds number, code, condition, orientations, members, W and H; the second
    // holds the rename passes.
    const char* const written[] = {
    "156 | \"с\" | [X◎=Y○] ∧ [x●'~Y◎] ∧ [x○'~Y●] | [\"右\", \"左\"] | [X●, x●', x○, Y●] | W(x●) + W(X) + max(W(x○), W(Y)) + 0.5 | max(max(H(x○), H(X)), H(x●)) + H(Y) + 0.125 | "
    "pass 1 {Y○→∅, Y●→∅, Y◎→∅, x○→∅, x○'→new∨}; pass 2 {X●→∅, X○→∅, X◎→∅, x●→∅, x●'→new∧}",
    "157 | \"с\" | [X◎=Y●] ∧ [x●'~Y◎] ∧ [x○'~Y○] | [\"右\", \"右\"] | [X●, x●', x○, Y○] | W(x●) + W(X) + max(W(x○), W(Y)) + 0.5 | max(max(H(x○), H(X)), H(x●)) + H(Y) + 0.125 | "
    "pass 1 {Y●→∅, Y○→∅, Y◎→∅, x○→∅, x○'→new∨}; pass 2 {X●→∅, X○→∅, X◎→∅, x●→∅, x●'→new∧}",
    "180 | \"ч\" | [X◎=Y○] ∧ [x●'~y◎'] ∧ [x○'~Y●] | [\"右\", \"左\"] | [X●, x●', x○, y◎', Y●] | max(W(x●) + W(X), W(y◎)) + max(W(Y), W(x○)) + 0.5 | max(max(H(X), H(x○)), H(x●)) + H(y◎) + H(Y) | "
    "pass 1 {X●→∅, X○→∅, X◎→∅, x○→∅, x○'→new∨}; pass 2 {Y○→∅, Y●→∅, Y◎→∅, x●→∅, x●'→new∧}; pass 3 {y◎→∅, y◎'→∅}",
    "181 | \"ч\" | [X◎=Y●] ∧ [x●'~y◎'] ∧ [x○'~Y○] | [\"右\", \"右\"] | [X●, x●', x○, y◎', Y○] | max(W(x●) + W(X), W(y◎)) + max(W(Y), W(x○)) + 0.5 | max(max(H(X), H(x○)), H(x●)) + H(y◎) + H(Y) | "
    "pass 1 {X●→∅, X○→∅, X◎→∅, x○→∅, x○'→new∨}; pass 2 {Y●→∅, Y○→∅, Y◎→∅, x●→∅, x●'→new∧}; pass 3 {y◎→∅, y◎'→∅}",
    "184 | \"ш\" | [X◎=Y○] ∧ [x●'~Y◎] ∧ [x○'~y●'] | [\"右\", \"左\"] | [X●, x●', x○, y●, Y●] | W(x●) + W(X) + max(W(x○), W(Y) + W(y●)) + 0.5 | max(max(H(X), H(x○)), H(x●)) + max(H(Y), H(y●)) + 0.125 | "
    "pass 1 {X●→∅, X○→∅, X◎→∅, x○→∅, x○'→new∨}; pass 2 {Y○→∅, Y●→∅, Y◎→∅, x●→∅, x●'→new∧}; pass 3 {y●→∅, y●'→∅}",
    "185 | \"ш\" | [X◎=Y●] ∧ [x●'~Y◎] ∧ [x○'~y○'] | [\"右\", \"右\"] | [X●, x●', x○, y○, Y○] | W(x●) + W(X) + max(W(x○), W(Y) + W(y○)) + 0.5 | max(max(H(X), H(x○)), H(x●)) + max(H(Y), H(y○)) + 0.125 | "
    "pass 1 {X●→∅, X○→∅, X◎→∅, x○→∅, x○'→new∨}; pass 2 {Y●→∅, Y○→∅, Y◎→∅, x●→∅, x●'→new∧}; pass 3 {y○→∅, y○'→∅}",
    "196 | \"ы\" | [X◎=Y○] ∧ [x●'~y◎'] ∧ [x○'~y●'] | [\"右\", \"左\"] | [X●, x●', x○, y◎', y●, Y●] | max(W(x●) + W(X), W(y◎)) + max(W(x○), W(Y) + W(y●)) + 0.5 | max(max(H(X), H(x○)), H(x●)) + H(y◎) + max(H(Y), H(y●)) | "
    "pass 1 {X●→∅, X○→∅, X◎→∅, x○→∅, x○'→new∨}; pass 2 {Y○→∅, Y●→∅, Y◎→∅, x●→∅, x●'→new∧}; pass 3 {y◎→∅, y◎'→∅, y●→∅, y●'→∅}",
    "197 | \"ы\" | [X◎=Y●] ∧ [x●'~y◎'] ∧ [x○'~y○'] | [\"右\", \"右\"] | [X●, x●', x○, y◎', y○, Y○] | max(W(x●) + W(X), W(y◎)) + max(W(x○), W(Y) + W(y○)) + 0.5 | max(max(H(X), H(x○)), H(x●)) + H(y◎) + max(H(Y), H(y○)) | "
    "pass 1 {X●→∅, X○→∅, X◎→∅, x○→∅, x○'→new∨}; pass 2 {Y●→∅, Y○→∅, Y◎→∅, x●→∅, x●'→new∧}; pass 3 {y◎→∅, y◎'→∅, y○→∅, y○'→∅}",
    "199 | \"э\" | x◎ ≠ ∅ ∧ y● ≠ ∅ ∧ x◎ = y●' ∧ [x○'~Y◎] ∧ [X●~Y○] | [\"左\", \"右\"] | [X○, x◎, x○', Y○] | W(x○) + W(X) + W(y●) + W(Y) + 0.5 | max(H(x○), H(X)) + max(H(Y), H(y●)) + 0.125 | "
    "pass 1 {X○→∅, X●→new∨, X◎→∅, x○→∅, x○'→new∧}; pass 2 {Y●→∅, Y○→∅, Y◎→∅, x◎→∅, y●→∅}",
    "200 | \"э\" | x◎ ≠ ∅ ∧ y○ ≠ ∅ ∧ x◎ = y○' ∧ [x●'~Y◎] ∧ [X○~Y●] | [\"右\", \"左\"] | [X●, x◎, x●', Y●] | W(x●) + W(X) + W(y○) + W(Y) + 0.5 | max(H(x●), H(X)) + max(H(Y), H(y○)) + 0.125 | "
    "pass 1 {X●→∅, X○→new∨, X◎→∅, x●→∅, x●'→new∧}; pass 2 {Y○→∅, Y●→∅, Y◎→∅, x◎→∅, y○→∅}",
    "201 | \"э\" | x◎ ≠ ∅ ∧ y● ≠ ∅ ∧ x◎ = y●' ∧ [x●'~Y◎] ∧ [X○~Y○] | [\"右\", \"右\"] | [X●, x◎, x●', Y○] | W(x●) + W(X) + W(y●) + W(Y) + 0.5 | max(H(x●), H(X)) + max(H(Y), H(y●)) + 0.125 | "
    "pass 1 {X●→∅, X○→new∨, X◎→∅, x●→∅, x●'→new∧}; pass 2 {Y●→∅, Y○→∅, Y◎→∅, x◎→∅, y●→∅}",
    "211 | \"ㄅ\" | x◎ ≠ ∅ ∧ y● ≠ ∅ ∧ x◎ = y●' ∧ [X○~Y◎] ∧ [X●~y○'] | [\"左\", \"右\"] | [X○, x◎, y○, Y○] | W(X) + W(Y) + W(y●) + W(y○) + 0.5 | H(X) + max(max(H(y●), H(Y)), H(y○)) + 0.125 | "
    "pass 1 {X○→new∧, X●→new∨, X◎→∅, x◎→∅, y●→∅}; pass 2 {Y●→∅, Y○→∅, Y◎→∅, y○→∅, y○'→∅}",
    "212 | \"ㄅ\" | x◎ ≠ ∅ ∧ y○ ≠ ∅ ∧ x◎ = y○' ∧ [X●~Y◎] ∧ [X○~y●'] | [\"右\", \"左\"] | [X●, x◎, y●, Y●] | W(X) + W(Y) + W(y○) + W(y●) + 0.5 | H(X) + max(max(H(y○), H(Y)), H(y●)) + 0.125 | "
    "pass 1 {X●→new∧, X○→new∨, X◎→∅, x◎→∅, y○→∅}; pass 2 {Y○→∅, Y●→∅, Y◎→∅, y●→∅, y●'→∅}",
    "213 | \"ㄅ\" | x◎ ≠ ∅ ∧ y● ≠ ∅ ∧ x◎ = y●' ∧ [X●~Y◎] ∧ [X○~y○'] | [\"右\", \"右\"] | [X●, x◎, y○, Y○] | W(X) + W(Y) + W(y●) + W(y○) + 0.5 | H(X) + max(max(H(y●), H(Y)), H(y○)) + 0.125 | "
    "pass 1 {X●→new∧, X○→new∨, X◎→∅, x◎→∅, y●→∅}; pass 2 {Y●→∅, Y○→∅, Y◎→∅, y○→∅, y○'→∅}",
    "216 | \"ㄉ\" | x◎ ≠ ∅ ∧ y○ ≠ ∅ ∧ x◎ = y○' ∧ [x●'~Y◎] ∧ [x○'~Y●] | [\"右\", \"左\"] | [X●, x◎, x●', x○, Y●] | W(x●) + W(X) + max(W(x○), W(y○) + W(Y)) + 0.5 | max(max(H(x○), H(X)), H(x●)) + max(H(Y), H(y○)) + 0.125 | "
    "pass 1 {Y○→∅, Y●→∅, Y◎→∅, x○→∅, x○'→new∨}; pass 2 {X●→∅, X○→∅, X◎→∅, x●→∅, x●'→new∧}; pass 3 {x◎→∅, y○→∅}",
    "217 | \"ㄉ\" | x◎ ≠ ∅ ∧ y● ≠ ∅ ∧ x◎ = y●' ∧ [x●'~Y◎] ∧ [x○'~Y○] | [\"右\", \"右\"] | [X●, x◎, x●', x○, Y○] | W(x●) + W(X) + max(W(x○), W(y●) + W(Y)) + 0.5 | max(max(H(x○), H(X)), H(x●)) + max(H(y●), H(Y)) + 0.125 | "
    "pass 1 {Y●→∅, Y○→∅, Y◎→∅, x○→∅, x○'→new∨}; pass 2 {X●→∅, X○→∅, X◎→∅, x●→∅, x●'→new∧}; pass 3 {x◎→∅, y●→∅}",
    "313 | \"ㄠ\" | x○ ≠ ∅ ∧ y● ≠ ∅ ∧ x○ = y●' ∧ [x●'~Y◎] ∧ [X◎~y○'] | [\"右\", \"右\"] | [X●, x○, x●', y○, Y○] | W(x●) + W(X) + W(x○) + W(Y) + W(y○) + 0.5 | max(H(x○), H(X), H(x●), H(Y), H(y○)) + 0.25 | "
    "pass 1 {X●→∅, X○→∅, X◎→new∨, x●→∅, x●'→new∧}; pass 2 {Y●→∅, Y○→∅, Y◎→∅, y○→∅, y○'→∅}; pass 3 {x○→∅, x○'→∅}",
    };
    const RuleTable& table = pair_rule_table();
    for (const char* text : written) {
        // atoi stops at the first non-digit, so "156 | \"с\" …" gives 156, the rule number that
        // leads the row.
        const int rule = std::atoi(text);
        // Keeps rows[rule - 1] in range for the largest number listed, 313.
        ASSERT_GE(table.rows.size(), size_t(rule));
        // Unlike the field checks above, this compares the whole row. A rename moved from one pass
        // to another fails here even when every field before the passes matches.
        EXPECT_EQ(table.rows[rule - 1].text, text) << "rule " << rule;
    }
}

}  // namespace
