#pragma once
// Terminal names as small numbers, for the rule routines that test the same names over and over:
// a name is read once, when first met (its element, its three-terminal mark, its far end), and
// every later test compares numbers. Text comes back only for what a routine writes: records and
// renames. The numbers belong to one table and mean nothing outside it.
#include <string>
#include <unordered_map>
#include <vector>

#include "diagram/graph/graph_types.h"

using TerminalId = int;
// A node's entries, and a node list, as numbers of one table.
using IdNode = std::vector<TerminalId>;
using IdNodeList = std::vector<IdNode>;

inline bool node_holds(const IdNode& node, TerminalId t) {
    for (TerminalId entry : node)
        if (entry == t) return true;
    return false;
}

class TerminalIds {
public:
    static constexpr TerminalId kEmpty = 0;  // the empty text, ∅: no terminal
    // The far end of a name that has none (the empty text among them): no node holds it and it
    // equals no name, so a test on the far end of a missing partner fails. Its text is empty.
    static constexpr TerminalId kNoFarEnd = -1;

    TerminalIds();
    // The name's number, given when the name is first met.
    TerminalId id(const std::string& name);
    const std::string& text(TerminalId t) const;
    // The element of a terminal: its name without the last character (strip_terminal_mark).
    const std::string& element(TerminalId t) const;
    // X∧ ↔ X∨ (opposite_terminal_end), or kNoFarEnd.
    TerminalId far_end(TerminalId t) const { return t < 0 ? kNoFarEnd : names_[t].far; }
    // A three-terminal mark ○, ◎ or ● stands in the name (contains_three_terminal_mark).
    bool three_terminal(TerminalId t) const { return t >= 0 && names_[t].three_terminal; }
    // The node list in numbers, node by node and entry by entry.
    IdNodeList nodes(const NodeList& list);

private:
    struct Name {
        std::string text, element;
        TerminalId far = kNoFarEnd;
        bool three_terminal = false;
    };
    std::vector<Name> names_;
    std::unordered_map<std::string, TerminalId> ids_;
};
