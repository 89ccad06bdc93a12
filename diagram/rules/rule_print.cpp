// Writes a parsed row back as the table's notation, so that every expanded family member can be
// held against the row it stands for.
#include "diagram/rules/rule_print.h"

namespace {

// Puts the separator only between parts, so an empty vector yields an empty string and a single
// part comes back unchanged.
std::string joined(const std::vector<std::string>& parts, const std::string& sep) {
    std::string out;
    for (size_t k = 0; k < parts.size(); ++k) out += (k ? sep : "") + parts[k];
    return out;
}

// Indices in a.a and a.b select entries of the vocabulary's texts or facts tables; the prime mark
// from far applies only to the left side of an equality.
std::string atom_text(const RuleAtom& a, const RuleVocabulary& v) {
    switch (a.kind) {
    case RuleAtom::NodeHolds: return "N∋" + v.texts[a.a];
    case RuleAtom::Fact: return (a.negated ? "¬" : "") + v.facts[a.a];
    case RuleAtom::Present: return v.texts[a.a] + " ≠ ∅";
    case RuleAtom::Equal: return v.texts[a.a] + (a.far ? "'" : "") + " = " + v.texts[a.b];
    }
    return {};
}

// Arguments are printed recursively before the kind is examined, so nested Max and Sum terms are
// built bottom-up; a Sum gets no parentheses of its own.
std::string size_text(const RuleSize& s, const RuleVocabulary& v) {
    std::vector<std::string> parts;
    for (const RuleSize& a : s.args) parts.push_back(size_text(a, v));
    switch (s.kind) {
    case RuleSize::Number: return s.written;
    case RuleSize::Width: return "W(" + v.texts[s.slot] + ")";
    case RuleSize::Height: return "H(" + v.texts[s.slot] + ")";
    case RuleSize::Max: return "max(" + joined(parts, ", ") + ")";
    case RuleSize::Sum: return joined(parts, " + ");
    }
    return {};
}

std::string orientation_list(const std::vector<std::string>& list) {
    std::vector<std::string> quoted;
    for (const std::string& o : list) quoted.push_back("\"" + o + "\"");
    return "[" + joined(quoted, ", ") + "]";
}

}  // namespace

// A condition is an or of and-groups; each group is wrapped in parentheses only when there are at
// least two, e.g. groups [a, b] and [c] print as "(a ∧ b) ∨ (c)".
std::string print_rule_condition(const RuleCondition& c, const RuleVocabulary& v) {
    std::vector<std::string> alternatives;
    for (const RuleConjunction& conj : c) {
        std::vector<std::string> atoms;
        for (const RuleAtom& a : conj) atoms.push_back(atom_text(a, v));
        const std::string text = joined(atoms, " ∧ ");
        alternatives.push_back(c.size() > 1 ? "(" + text + ")" : text);
    }
    return joined(alternatives, " ∨ ");
}

std::string print_rule_row(const RuleRow& row, const RuleVocabulary& v) {
    std::string orient = orientation_list(row.orientation.first);
    // The when/else clause appears only when the orientation has a non-empty condition.
    if (!row.orientation.when.empty())
        orient += " when " + print_rule_condition(row.orientation.when, v) + ", else " +
                  orientation_list(row.orientation.otherwise);
    std::vector<std::string> members;
    for (int m : row.members) members.push_back(v.texts[m]);
    std::vector<std::string> passes;
    for (size_t p = 0; p < row.passes.size(); ++p) {
        std::vector<std::string> renames;
        for (const RuleRename& r : row.passes[p])
            renames.push_back(v.texts[r.from] + "→" + (r.to < 0 ? "∅" : v.texts[r.to]));
        // Passes are numbered from 1, though they are stored from index 0.
        passes.push_back("pass " + std::to_string(p + 1) + " {" + joined(renames, ", ") + "}");
    }
    // Fields come out in table order, separated by " | ", with the code in quotes.
    return std::to_string(row.number) + " | \"" + row.code + "\" | " + print_rule_condition(row.condition, v) +
           " | " + orient + " | [" + joined(members, ", ") + "] | " + size_text(row.width, v) + " | " +
           size_text(row.height, v) + " | " + joined(passes, "; ");
}
