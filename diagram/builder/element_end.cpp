/*
 * Maps an end of a derived element, a terminal with the "拟组件" prefix, back to a real terminal by
 * looking its name up in the table and recursing through the record's members; any other terminal
 * comes back unchanged.
 */
#include "diagram/builder/element_end.h"

#include <algorithm>

#include "diagram/graph/net_routines.h"
#include "model/terminal_names.h"

std::string resolve_element_end(const std::string& terminal, const std::vector<VirtualComponent>& table) {
    if (!terminal.starts_with("拟组件")) return terminal;
    const std::string name = strip_terminal_mark(terminal);
    const std::string mark = terminal.substr(name.size());
    const auto record = std::find_if(table.begin(), table.end(), [&](const VirtualComponent& v) { return v.name == name; });
    // A name missing from the table, or a record with no members, resolves to "".
    if (record == table.end() || record->members.empty()) return {};
    const std::string& code = record->code;
    // For these seven codes the up end is whatever the first member resolves to.
    if (mark == kMarkUp && (code == "-" || code == "|" || code == "#" || code == "&" || code == "@" || code == "^" ||
                            code == "~"))
        return resolve_element_end(record->members.front(), table);
    // For these three the down end comes from the terminal opposite the last member's entry,
    // resolved in turn.
    if (mark == kMarkDown && (code == "-" || code == "|" || code == "#"))
        return resolve_element_end(get_opposite_terminal(record->members.back()), table);
    return {};
}
