#pragma once
// The pattern rules as data: rows of a text table (the files of resources/diagram_rules/ joined in
// name order; the first file's header explains the notation), parsed, expanded and checked once
// against the vocabulary of the routine that runs them. A row names texts and facts by the
// routine's slots; the routine fills a fact record and the engine evaluates conditions, sizes,
// members and rewrites over it.
#include <functional>
#include <string>
#include <vector>

// The names a routine defines for one group of rows.
struct RuleVocabulary {
    // Text slots: "X◎", "p○'", "P", "new∧" … A slot flagged `element` holds an element name
    // (W(X) reads it directly); every other slot holds a terminal name.
    std::vector<std::string> texts;
    std::vector<bool> element;
    // Per text slot: the partner slot whose existence it needs (itself for a partner, −1 for none).
    std::vector<int> needs;
    // Partner slots the group's entry test already assures.
    std::vector<int> assured;
    // Per text slot (may be empty): partner slots that a non-empty value assures as well (a third
    // entry found beside a partner's far end exists only when that partner does).
    std::vector<std::vector<int>> implies;
    // Fact slots by name ("[P'~X○]"): booleans the routine computes.
    std::vector<std::string> facts;
    bool node_tests = false;       // N∋a allowed
    int orientation_count = 1;     // texts per orientations list
    int text_slot(const std::string& name) const;
    int fact_slot(const std::string& name) const;
};

// One test of a condition.
struct RuleAtom {
    enum Kind { NodeHolds, Fact, Present, Equal } kind = Fact;
    int a = -1, b = -1;  // text slots (NodeHolds a; Present a; Equal a = b) or fact slot (Fact a)
    int left = -1, right = -1;  // Fact: the text slots it names (for the checks and printing)
    char joint = '~';           // Fact: '~' some node holds both, '=' a two-entry node does
    bool negated = false;       // Fact: written ¬[…], holds when the fact does not
    bool far = false;           // Equal: the far end of a is compared (written a' = b)
};
// A condition: any of its conjunctions holds.
using RuleConjunction = std::vector<RuleAtom>;
using RuleCondition = std::vector<RuleConjunction>;

// A size: sum of terms evaluated left to right; a term is a number, W(p), H(p) or a max.
struct RuleSize {
    enum Kind { Number, Width, Height, Max, Sum } kind = Number;
    double number = 0.0;
    std::string written;  // Number: as the table writes it
    int slot = -1;
    std::vector<RuleSize> args;
};

struct RuleOrientation {
    std::vector<std::string> first;   // stored when `when` holds, or always without one
    RuleCondition when;
    std::vector<std::string> otherwise;
};

struct RuleRename {
    int from = -1;
    int to = -1;  // −1: the entry is dropped
};

struct RuleRow {
    int number = 0;
    int line = 0;        // line of the table
    std::string code;    // one code point
    RuleCondition condition;
    RuleOrientation orientation;
    std::vector<int> members;
    RuleSize width, height;
    std::vector<std::vector<RuleRename>> passes;
    // The left text of the condition's first comparison a = b: the partner whose element E (E∧,
    // E∨) the row folds, for a routine whose vocabulary has those texts; −1 for none.
    int between = -1;
    std::string text;    // the expanded row in the table's notation (for the printing tool)
};

struct RuleTable {
    std::vector<RuleRow> rows;          // by number: at1(rows, k) is rule k
    std::vector<std::string> errors;    // each names its line or rule; a table with errors is empty
};

// Which vocabulary holds for rule number n (the routine's groups).
using RuleVocabularyOf = std::function<const RuleVocabulary*(int number)>;
// With `complete`, every number the vocabulary knows must have its row; without it, the rows must
// run from 1 without a gap up to the last one present (a table still being written).
RuleTable parse_rule_table(const std::string& text, const std::string& section,
                           const RuleVocabularyOf& vocabulary_of, bool complete = true);
// The table built into the program.
const std::string& builtin_rule_text();
