// The rule table: the built-in rows parse, families expand into the rows they stand for, the
// printing tool shows every rule, and a faulty row is refused with an error naming it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "diagram/rules/paired_rules.h"
#include "diagram/rules/single_rules.h"

namespace {

// Every section's rows must follow this header line; RowsInAnotherNotationAreRefused shows that a
// missing header or a header with other names is refused.
const std::string kColumns = "numbers | code | family | if | orient | members | W | H | rewrite\n";

// The callback gives each rule number the vocabulary of its group, or nullptr when
// single_rule_group returns a negative group.
RuleTable parse_single(const std::string& rows) {
    return parse_rule_table("section single\n" + kColumns + rows, "single", [](int n) -> const RuleVocabulary* {
        const int g = single_rule_group(n);
        return g < 0 ? nullptr : &single_rule_vocabulary(g);
    });
}

// Rows 1 and 2 of the built-in table (a family), to build faulty tables from.
const std::string kRowOne =
    "1-2 | \"α\" | s=○,● | ps ≠ ∅ ∧ N∋ps' ∧ N∋Xs̄ | [\"右\"] / [\"左\"] | [X◎, ps] | W(ps) + W(X) + 0.75 | "
    "max(H(ps), H(X)) + 0.25 | pass 1 {X◎→new∧, Xs̄→new∨, Xs→∅, ps→∅, ps'→∅}\n";

// The built-in rules first … last, one plain row each.
std::string built_in_rows(int first, int last = kSingleRuleCount) {
    // Reprints the built-in rows numbered first through last in the table notation, so faulty
    // tables can be spliced from correct rows.
    std::string out;
    for (const RuleRow& r : single_rule_table().rows)
        if (r.number >= first && r.number <= last) {
            // The printed row with an empty family field after the code.
            const size_t after_code = r.text.find(" | ", r.text.find(" | ") + 3);
            out += r.text.substr(0, after_code) + " | " + r.text.substr(after_code) + "\n";
        }
    return out;
}

// The built-in table must hold exactly kSingleRuleCount rows, numbered 1, 2, 3 … with no gap.
TEST(RuleTable, BuiltInTableParsesWithoutErrors) {
    const RuleTable& t = single_rule_table();
    EXPECT_TRUE(t.errors.empty()) << t.errors.front();
    ASSERT_EQ(t.rows.size(), size_t(kSingleRuleCount));
    for (size_t k = 0; k < t.rows.size(); ++k) EXPECT_EQ(t.rows[k].number, int(k) + 1);
}

TEST(RuleTable, FamilyMembersAreTheRowsTheyStandFor) {
    const RuleTable& t = single_rule_table();
    struct Case { int number; std::string text; };
    const Case cases[] = {
        {2, "2 | \"α\" | p● ≠ ∅ ∧ N∋p●' ∧ N∋X○ | [\"左\"] | [X◎, p●] | W(p●) + W(X) + 0.75 | "
            "max(H(p●), H(X)) + 0.25 | pass 1 {X◎→new∧, X○→new∨, X●→∅, p●→∅, p●'→∅}"},
        // s̄ inside a far end, and a member that differs from the family's first member.
        {54, "54 | \"∩\" | [P'~p○'] ∧ [Q'~X◎] | [\"左\"] | [X○, p●', p○', P', Q] | "
             "max(W(P), W(p○)) + W(Q) + max(W(X), W(p●)) + 0.5 | max(H(P), H(Q)) + max(H(X), H(p○)) + H(p●) + 0.125 | "
             "pass 1 {X○→∅, X●→∅, X◎→∅, P→∅, Q→∅}; pass 2 {P'→new∧, Q'→new∨, p●→∅, p●'→∅}; pass 3 {p○→∅, p○'→∅}"},
        // A field that gives each member its own text.
        {56, "56 | \"∽\" | [P'~p◎'] ∧ [Q'~p○'] | [\"左\"] | [X○, p●', p○', p◎, Q', P] | "
             "max(W(P), W(p◎)) + max(W(Q), W(p○)) + max(W(X), W(p●)) + 0.5 | "
             "max(H(P), H(Q)) + max(H(X), H(p○)) + H(p●) + H(p◎) | pass 1 {X○→∅, X●→∅, X◎→∅, P→∅, Q→∅}; "
             "pass 2 {P'→new∨, Q'→new∧, p●→∅, p●'→∅}; pass 3 {p◎→∅, p◎'→∅, p○→∅, p○'→∅}"},
    };
    // Indexing by number − 1 relies on the consecutive numbering checked in the test above.
    for (const Case& c : cases) EXPECT_EQ(t.rows.at(c.number - 1).text, c.text);
    // The printed rows read back as the same rules.
    const RuleTable again = parse_single(built_in_rows(1));
    ASSERT_EQ(again.rows.size(), t.rows.size());
    for (size_t k = 0; k < t.rows.size(); ++k) EXPECT_EQ(again.rows[k].text, t.rows[k].text);
}

TEST(RuleTable, PrintingToolShowsEveryExpandedRule) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(EL_RULE_TOOL, "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe.get())) out.append(buf, n);
    // The tool's output must be exactly both sections, each headed by its "section" line and
    // followed by its expanded rows in table order.
    std::string expected = "section single\n";
    for (const RuleRow& r : single_rule_table().rows) expected += r.text + "\n";
    expected += "section pair\n";
    for (const RuleRow& r : pair_rule_table().rows) expected += r.text + "\n";
    EXPECT_EQ(out, expected);
    EXPECT_EQ(pclose(pipe.release()), 0);
}

TEST(RuleTable, FaultyRowsAreRefusedNamingTheRow) {
    struct Case { const char* what; std::string rows; std::string error; };
    // rest is rule 3 onward, so a case can replace the rows 1–2 family with one faulty row and
    // keep the table otherwise complete.
    const std::string rest = built_in_rows(3);
    // The first two cases break the table's order: one drops rule 3, and one puts rows 1–2 after
    // all the others.
    const Case cases[] = {
        {"a rule missing", kRowOne + built_in_rows(4), "rule 3: missing"},
        {"rows out of order", built_in_rows(3) + kRowOne, "line 58: rows out of order"},
        {"a name the routine does not define",
         "1-2 | \"α\" | s=○,● | ps ≠ ∅ ∧ N∋ps' ∧ N∋Ys | [\"右\"] / [\"左\"] | [X◎, ps] | 1 | 1 | pass 1 {X◎→new∧, Xs̄→new∨}\n" + rest,
         "line 3, rule 1: Y○ is not a text the routine defines"},
        {"a fact of another group",
         "1 | \"α\" | | [P'~X○] | [\"右\"] | [X◎] | 1 | 1 | pass 1 {X◎→new∧, X●→new∨}\n" + built_in_rows(2),
         "line 3, rule 1: [P'~X○] is not a fact the routine defines"},
        {"group 3 has no fact on X○",
         built_in_rows(1, 25) +
             "26 | \"≮\" | | [P'~X○] ∧ [Q'~X●] | [\"右\"] | [X●, Q', P] | 1 | 1 | pass 1 {P'→new∨, Q'→new∧}\n" + built_in_rows(27),
         "rule 26: [P'~X○] is not a fact the routine defines"},
        {"two new∧",
         "1-2 | \"α\" | s=○,● | ps ≠ ∅ ∧ N∋ps' | [\"右\"] / [\"左\"] | [X◎, ps] | 1 | 1 | pass 1 {X◎→new∧, Xs̄→new∧}\n" + rest,
         "rule 1: needs one new∧ and one new∨"},
        {"a partner used but not assured",
         "1-2 | \"α\" | s=○,● | N∋Xs̄ | [\"右\"] / [\"左\"] | [X◎, ps] | 1 | 1 | pass 1 {X◎→new∧, Xs̄→new∨}\n" + rest,
         "rule 1: p○ is used but the condition does not assure p○"},
        {"a size term not assured",
         "1-2 | \"α\" | s=○,● | N∋Xs̄ | [\"右\"] / [\"左\"] | [X◎] | W(p◎) | 1 | pass 1 {X◎→new∧, Xs̄→new∨}\n" + rest,
         "rule 1: p◎ is used but the condition does not assure p◎"},
        {"one of two alternatives leaves a partner unassured",
         "1-2 | \"α\" | s=○,● | ps ≠ ∅ ∨ N∋X◎ | [\"右\"] / [\"左\"] | [X◎, ps] | 1 | 1 | pass 1 {X◎→new∧, Xs̄→new∨}\n" + rest,
         "rule 1: p○ is used but the condition does not assure p○"},
        {"a code of two characters",
         "1-2 | \"αβ\" | s=○,● | N∋Xs̄ | [\"右\"] / [\"左\"] | [X◎] | 1 | 1 | pass 1 {X◎→new∧, Xs̄→new∨}\n" + rest,
         "rule 1: the code must be one character"},
        {"numbers and family members disagree",
         "1 | \"α\" | s=○,● | N∋Xs̄ | [\"右\"] | [X◎] | 1 | 1 | pass 1 {X◎→new∧, Xs̄→new∨}\n" + built_in_rows(2),
         "line 3: 1 numbers for 2 family members"},
        {"an unbound variable",
         "1 | \"α\" | | N∋Xs | [\"右\"] | [X◎] | 1 | 1 | pass 1 {X◎→new∧, X○→new∨}\n" + built_in_rows(2),
         "rule 1: mark variable s is not bound"},
        {"two orientations for one element",
         "1 | \"α\" | | N∋X● | [\"右\", \"左\"] | [X◎] | 1 | 1 | pass 1 {X◎→new∧, X○→new∨}\n" + built_in_rows(2),
         "rule 1: orientations need 1 texts"},
        {"eight members",
         "1 | \"α\" | | N∋X● | [\"右\"] | [X◎, X○, X●, X◎, X○, X●, X◎, X○] | 1 | 1 | pass 1 {X◎→new∧, X○→new∨}\n" +
             built_in_rows(2),
         "rule 1: one to seven members"},
        {"a field cut short", "1 | \"α\" | | N∋X● | [\"右\"] | [X◎\n" + built_in_rows(2), "line 3"},
    };
    // One faulty row must discard the whole table, so rows are empty. The first error must contain
    // the expected text, which names the line or the rule.
    for (const Case& c : cases) {
        const RuleTable t = parse_single(c.rows);
        EXPECT_TRUE(t.rows.empty()) << c.what;
        ASSERT_FALSE(t.errors.empty()) << c.what;
        EXPECT_NE(t.errors.front().find(c.error), std::string::npos) << c.what << ": " << t.errors.front();
    }
}

// The table has one notation, the printed one: rows in any other are refused, not read.
TEST(RuleTable, RowsInAnotherNotationAreRefused) {
    // A minimal valid row with an empty family field, so each case below differs from the accepted
    // form only in its notation.
    const std::string plain = "1 | \"α\" | | N∋X● | [\"右\"] | [X◎] | 1 | 1 | pass 1 {X◎→new∧, X○→new∨}\n";
    struct Case { const char* what; std::string text; std::string error; };
    const Case cases[] = {
        {"no column header", "section single\n" + plain, "line 2: a section's rows start with the column header"},
        {"a column header of other names",
         "section single\nrule | code | family | if | orient | members | W | H | rewrite\n" + plain, "column header"},
        {"a row between bars, without its family",
         "section single\n" + kColumns + "| 1 | \"α\" | N∋X● | [\"右\"] | [X◎] | 1 | 1 | pass 1 {X◎→new∧, X○→new∨} |\n",
         "line 3: a line that begins with | or / continues the row above it"},
        {"a code without quotes",
         "section single\n" + kColumns + "1 | α | | N∋X● | [\"右\"] | [X◎] | 1 | 1 | pass 1 {X◎→new∧, X○→new∨}\n",
         "the code stands in quotes"},
        {"orientations without brackets",
         "section single\n" + kColumns + "1 | \"α\" | | N∋X● | 右 | [X◎] | 1 | 1 | pass 1 {X◎→new∧, X○→new∨}\n",
         "expected \"[\""},
        {"an orientation without quotes",
         "section single\n" + kColumns + "1 | \"α\" | | N∋X● | [右] | [X◎] | 1 | 1 | pass 1 {X◎→new∧, X○→new∨}\n",
         "expected \"左\", \"右\" or o(s)"},
        {"a pass without its number",
         "section single\n" + kColumns + "1 | \"α\" | | N∋X● | [\"右\"] | [X◎] | 1 | 1 | {X◎→new∧, X○→new∨}\n",
         "expected pass 1"},
        {"passes numbered out of order",
         "section single\n" + kColumns +
             "1 | \"α\" | | N∋X● | [\"右\"] | [X◎] | 1 | 1 | pass 1 {X◎→new∧}; pass 3 {X○→new∨}\n",
         "expected pass 2"},
    };
    for (const Case& c : cases) {
        // Only rule 1 has a vocabulary (group 0), because each text holds a single row.
        const RuleTable t = parse_rule_table(c.text, "single", [](int n) -> const RuleVocabulary* {
            return n == 1 ? &single_rule_vocabulary(0) : nullptr;
        });
        EXPECT_TRUE(t.rows.empty()) << c.what;
        ASSERT_FALSE(t.errors.empty()) << c.what;
        EXPECT_NE(t.errors.front().find(c.error), std::string::npos) << c.what << ": " << t.errors.front();
    }
    // The same row in the table's notation reads.
    const RuleTable t = parse_rule_table("section single\n" + kColumns + plain, "single",
                                         [](int n) { return n == 1 ? &single_rule_vocabulary(0) : nullptr; });
    // Control case: the same plain row under the proper section line and column header parses with
    // no error.
    EXPECT_TRUE(t.errors.empty()) << t.errors.front();
}

// A pass named once, a repeated text "〃" and a row continued over several lines read as the row
// written out in full on one line.
TEST(RuleTable, ShorthandsReadAsTheRowWrittenOut) {
    // This uses three shorthands: a named pass (dropX), "/ 〃" repeating the members text for the
    // second family member, and lines starting with "|" that add the remaining fields to the row
    // above.
    const std::string shorthand =
        "pass dropX = {X○→∅, X●→∅, X◎→∅}\n"
        "1-2 | \"α\" | s=○,● | ps ≠ ∅ ∧ N∋ps' ∧ N∋Xs̄ | [\"右\"] / [\"左\"] | [Xs, ps]\n"
        "    / 〃\n"
        "    | W(ps) | H(ps)\n"
        "    | pass 1 dropX; pass 2 {ps→new∧, ps'→new∨}\n";
    const std::string in_full =
        "1-2 | \"α\" | s=○,● | ps ≠ ∅ ∧ N∋ps' ∧ N∋Xs̄ | [\"右\"] / [\"左\"] | [Xs, ps] | W(ps) | H(ps) | "
        "pass 1 {X○→∅, X●→∅, X◎→∅}; pass 2 {ps→new∧, ps'→new∨}\n";
    const std::string rest = built_in_rows(3);
    // Both versions are completed with rule 3 onward, so only rows 1–2 differ between the two
    // inputs.
    const RuleTable a = parse_single(shorthand + rest), b = parse_single(in_full + rest);
    ASSERT_TRUE(a.errors.empty()) << a.errors.front();
    ASSERT_EQ(a.rows.size(), b.rows.size());
    for (size_t k = 0; k < a.rows.size(); ++k) EXPECT_EQ(a.rows[k].text, b.rows[k].text);
    // Row 2 binds s to ● and s̄ to ○. Xs becomes X●, ps becomes p●, and N∋Xs̄ becomes N∋X○, while
    // dropX is expanded into its braces.
    EXPECT_EQ(a.rows[1].text, "2 | \"α\" | p● ≠ ∅ ∧ N∋p●' ∧ N∋X○ | [\"左\"] | [X●, p●] | W(p●) | H(p●) | "
                              "pass 1 {X○→∅, X●→∅, X◎→∅}; pass 2 {p●→new∧, p●'→new∨}");

    struct Case { const char* what; std::string rows; std::string error; };
    // The row stops after "pass 1 " so each case supplies its own pass text.
    const std::string row = "1-2 | \"α\" | s=○,● | ps ≠ ∅ | [\"右\"] / [\"左\"] | [Xs, ps] | 1 | 1 | pass 1 ";
    const Case cases[] = {
        {"a name never given", row + "dropY; pass 2 {ps→new∧, ps'→new∨}\n" + rest, "no pass is named \"dropY\""},
        {"a name given twice", "pass dropX = {X○→∅}\npass dropX = {X●→∅}\n" + in_full + rest, "pass dropX is named twice"},
        {"two passes under one name", "pass dropX = {X○→∅}; {X●→∅}\n" + in_full + rest, "names one pass in braces"},
        {"a name that is not a word", "pass drop X = {X○→∅}\n" + in_full + rest, "a named pass reads pass NAME = {…}"},
        {"a row continued below a comment", "# rows 1 and 2\n    | 1\n" + in_full + rest,
         "line 4: a line that begins with | or / continues the row above it"},
    };
    // Each shorthand fault is refused in the same way as the faulty rows above: no rows, and a
    // first error containing the expected text.
    for (const Case& c : cases) {
        const RuleTable t = parse_single(c.rows);
        EXPECT_TRUE(t.rows.empty()) << c.what;
        ASSERT_FALSE(t.errors.empty()) << c.what;
        EXPECT_NE(t.errors.front().find(c.error), std::string::npos) << c.what << ": " << t.errors.front();
    }
}

}  // namespace

namespace {

// A table still being written (the pair rules) may stop at its last row, but not skip one.
TEST(RuleTable, AnUnfinishedTableRunsWithoutGapToItsLastRow) {
    // Builds a pair section that repeats one valid row under each number given. Any number from 1
    // to kPairRuleCount has the pair vocabulary.
    auto pair_rows = [](const std::vector<int>& numbers) {
        std::string text = "section pair\n" + kColumns;
        for (int n : numbers)
            text += std::to_string(n) + " | \"η\" | | [X○=Y○] ∧ [X●=Y●] | [\"左\", \"右\"] | [X◎, Y◎] | W(X) + W(Y) + 1 | " +
                    "max(H(X), H(Y)) + 0.25 | pass 1 {X◎→new∧, Y◎→new∨, X○→∅, Y○→∅}; pass 2 {X●→∅, Y●→∅}\n";
        return parse_rule_table(
            text, "pair", [](int n) { return n >= 1 && n <= kPairRuleCount ? &pair_rule_vocabulary() : nullptr; },
            false);
    };
    // Rows 1–3 alone are accepted, so stopping short of kPairRuleCount is not an error.
    const RuleTable stopping = pair_rows({1, 2, 3});
    EXPECT_TRUE(stopping.errors.empty());
    EXPECT_EQ(stopping.rows.size(), 3u);
    // Skipping number 2 produces exactly one error, "rule 2: missing", and no rows.
    const RuleTable gap = pair_rows({1, 3});
    ASSERT_EQ(gap.errors.size(), 1u);
    EXPECT_EQ(gap.errors[0], "rule 2: missing");
    EXPECT_TRUE(gap.rows.empty());
}

}  // namespace
