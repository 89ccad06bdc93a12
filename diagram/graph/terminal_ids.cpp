/*
 * Numbers each terminal name the first time it is met. ids_ maps the text to its number, and
 * names_ holds at that index the text, element, far end and three-terminal flag. Slot 0 is the
 * empty text, so kEmpty reads back as empty without a lookup, and so does any negative number.
 */
#include "diagram/graph/terminal_ids.h"

#include "model/names/terminal_name.h"

TerminalIds::TerminalIds() : names_(1) { ids_.emplace("", kEmpty); }

TerminalId TerminalIds::id(const std::string& name) {
    const auto [at, added] = ids_.try_emplace(name, static_cast<TerminalId>(names_.size()));
    const TerminalId t = at->second;
    if (!added) return t;
    names_.push_back(Name{name, strip_terminal_mark(name), kNoFarEnd, contains_three_terminal_mark(name)});
    // The far end is numbered too; it numbers this name in turn as its own far end.
    if (const std::string far = opposite_terminal_end(name); !far.empty()) {
        const TerminalId f = id(far);
        // names_ is indexed again here rather than held by reference, because the recursive call
        // may have grown names_ and moved its entries.
        names_[static_cast<size_t>(t)].far = f;
    }
    return t;
}

const std::string& TerminalIds::text(TerminalId t) const { return names_[t < 0 ? 0 : static_cast<size_t>(t)].text; }

const std::string& TerminalIds::element(TerminalId t) const {
    return names_[t < 0 ? 0 : static_cast<size_t>(t)].element;
}

IdNodeList TerminalIds::nodes(const NodeList& list) {
    IdNodeList out(list.size());
    for (size_t k = 0; k < list.size(); ++k) {
        out[k].reserve(list[k].terminals.size());
        for (const std::string& t : list[k].terminals) out[k].push_back(id(t));
    }
    return out;
}
