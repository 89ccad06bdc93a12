#pragma once
// Runs parsed rule rows over a fact record: conditions read it, a matched row builds and appends
// its derived element and rewrites every node, as all pattern rules do.
#include <string>
#include <string_view>
#include <vector>

#include "diagram/graph/graph_types.h"
#include "diagram/graph/terminal_ids.h"
#include "diagram/rules/rule_table.h"
#include "model/names/terminal_name.h"

// The three-terminal marks in the order the routines number their slots by mark: ◎, ○, ●.
inline constexpr std::string_view kSlotMarks[3] = {terminal_mark::kMiddle, terminal_mark::kOuterFirst,
                                                   terminal_mark::kOuterSecond};

// What a routine computed for the rows it is about to try: texts by text slot, as numbers of the
// routine's terminal table, facts by fact slot, and the node under test (for N∋).
struct RuleFacts {
    TerminalIds* names;
    std::vector<TerminalId> texts;
    std::vector<char> facts;
    const IdNode* node = nullptr;
    RuleFacts(const RuleVocabulary& v, TerminalIds& terminal_names)
        : names(&terminal_names), texts(v.texts.size(), TerminalIds::kEmpty), facts(v.facts.size(), 0) {}
    void set(int slot, const std::string& text) { texts[static_cast<size_t>(slot)] = names->id(text); }
    const std::string& text(int slot) const { return names->text(texts[static_cast<size_t>(slot)]); }
};

bool rule_condition_holds(const RuleCondition& c, const RuleFacts& f);
// The first row of [first, last) whose condition holds, or nullptr.
const RuleRow* first_matching_rule(const RuleTable& table, int first, int last, const RuleFacts& f);
// Raises the counter, appends the row's element (sizes read before it is appended) and rewrites
// every node by the row's passes. The new ends' slots of `f` are filled here.
void apply_rule_row(const RuleRow& row, const RuleVocabulary& v, RuleFacts& f, DiagramGraph& graph);
