/*
 * Tests rule rows against a fact record and applies the first row that matches. A condition is a
 * disjunction of conjunctions whose atoms read the record's texts, its facts and the node under
 * test. A matched row names a new derived element and fills the record's new-end and E slots, so
 * that its members, sizes and renames can refer to them. It then appends the record to graph.table
 * and renames terminals in every node, pass by pass.
 */
#include "diagram/rules/rule_engine.h"

#include "diagram/graph/net_routines.h"
#include "diagram/graph/rule_helpers.h"
#include "model/names/one_based.h"
#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"

namespace {

bool atom_holds(const RuleAtom& a, const RuleFacts& f) {
    switch (a.kind) {
    case RuleAtom::NodeHolds:
        // Without a node under test, N∋ fails.
        return f.node && node_holds(*f.node, f.texts[a.a]);
    // A negated fact holds when the fact is 0.
    case RuleAtom::Fact: return (f.facts[a.a] != 0) != a.negated;
    case RuleAtom::Present: return f.texts[a.a] != TerminalIds::kEmpty;
    // With far set, the far end of the first slot's text is compared instead of the text itself.
    case RuleAtom::Equal: return (a.far ? f.names->far_end(f.texts[a.a]) : f.texts[a.a]) == f.texts[a.b];
    }
    return false;
}

double size_of(const RuleSize& s, const RuleVocabulary& v, const RuleFacts& f,
               const std::vector<VirtualComponent>& table) {
    switch (s.kind) {
    case RuleSize::Number: return s.number;
    case RuleSize::Width:
    case RuleSize::Height: {
        // Element slots such as X and Y already hold an element name. Any other slot holds a
        // terminal, and its element is measured.
        const std::string& element = v.element[s.slot] ? f.text(s.slot) : f.names->element(f.texts[s.slot]);
        return s.kind == RuleSize::Width ? get_block_width(element, table) : get_block_height(element, table);
    }
    case RuleSize::Max: {
        double a[5] = {0, 0, 0, 0, 0};
        // The parser allows max two to five arguments, so they fit the array. Unused places stay 0
        // and still go into the five-way pick.
        for (size_t k = 0; k < s.args.size(); ++k) a[k] = size_of(s.args[k], v, f, table);
        return s.args.size() == 2 ? pick_larger_with_tolerance(a[0], a[1]) : pick_largest_of_five(a[0], a[1], a[2], a[3], a[4]);
    }
    case RuleSize::Sum: {
        double sum = 0.0;
        bool first = true;
        for (const RuleSize& t : s.args) {
            const double value = size_of(t, v, f, table);
            sum = first ? value : sum + value;
            first = false;
        }
        return sum;
    }
    }
    return 0.0;
}

}  // namespace

bool rule_condition_holds(const RuleCondition& c, const RuleFacts& f) {
    for (const RuleConjunction& conj : c) {
        bool all = true;
        for (const RuleAtom& a : conj)
            if (!atom_holds(a, f)) {
                all = false;
                break;
            }
        // The first conjunction whose atoms all hold satisfies the condition. An empty conjunction
        // holds, and an empty condition does not.
        if (all) return true;
    }
    return false;
}

const RuleRow* first_matching_rule(const RuleTable& table, int first, int last, const RuleFacts& f) {
    // Rows are numbered from 1. The bound on table.rows.size() keeps a last that lies past the
    // table in range, as the pair sweep passes rows.size() + 1.
    for (int n = first; n < last && n <= int(table.rows.size()); ++n)
        if (rule_condition_holds(at1(table.rows, n).condition, f)) return &at1(table.rows, n);
    return nullptr;
}

void apply_rule_row(const RuleRow& row, const RuleVocabulary& v, RuleFacts& f, DiagramGraph& graph) {
    ++graph.counter;
    VirtualComponent record;
    // The name takes the counter after it is raised. Example: a counter of 4 becomes 5, and the
    // name ends in 5.
    record.name = "拟组件" + std::to_string(graph.counter);
    namespace mk = terminal_mark;
    for (std::string_view mark : {mk::kUp, mk::kDown, mk::kOuterFirst, mk::kMiddle, mk::kOuterSecond}) {
        // Only the new-end slots the vocabulary defines are filled. The pair vocabulary defines
        // all five.
        const int slot = v.text_slot("new" + std::string(mark));
        if (slot >= 0) f.set(slot, format_terminal_name(record.name, mark));
    }
    if (row.between >= 0)
        for (std::string_view mark : {mk::kUp, mk::kDown}) {
            const int slot = v.text_slot("E" + std::string(mark));
            // E∧ and E∨ are the up and down ends of the element whose terminal stands in the row's
            // between slot.
            if (slot >= 0) f.set(slot, format_terminal_name(f.names->element(f.texts[row.between]), mark));
        }
    record.code = row.code;
    for (int m : row.members) {
        // Members stop at the first empty text, so an absent member and every member after it are
        // left out.
        if (f.text(m).empty()) break;
        record.members.push_back(f.text(m));
    }
    // Without a when clause, the first orientation list is always used.
    const bool first = row.orientation.when.empty() || rule_condition_holds(row.orientation.when, f);
    record.orientations = first ? row.orientation.first : row.orientation.otherwise;
    record.width = size_of(row.width, v, f, graph.table);
    record.height = size_of(row.height, v, f, graph.table);
    graph.table.push_back(record);
    std::vector<Renames> passes;
    for (const auto& pass : row.passes) {
        Renames renames;
        // Every rename is resolved to text before any node changes. A rename without a target
        // clears the text.
        for (const RuleRename& r : pass) renames.emplace_back(f.text(r.from), r.to < 0 ? std::string() : f.text(r.to));
        passes.push_back(std::move(renames));
    }
    // Each node runs every pass in order, so a later pass sees the renames of the earlier ones.
    for (Node& node : graph.nodes)
        for (const Renames& pass : passes) replace_node_terminals(node, pass);
}
