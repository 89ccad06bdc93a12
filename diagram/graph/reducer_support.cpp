/*
 * Shared helpers of the reducers: finding the node that holds a terminal, either by a walk over
 * the nodes or through a hash index built once, testing which entries may be folded, reading an
 * element's size through one of its terminals, and appending a derived record to the graph's
 * table. A reducer typically appends a record, builds renames that put the new name where the
 * first member stood and drop the rest, then applies them with rewrite_nodes. A NodeIndex reflects
 * the nodes as they stood when it was built, so a reducer that rewrites the nodes must build a new
 * one before looking terminals up again.
 */
#include "diagram/graph/reducer_support.h"

#include "model/names/one_based.h"
#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"
#include "model/names/utf8_chars.h"
#include "diagram/graph/net_routines.h"

namespace reducer {

int node_holding(const NodeList& nodes, const std::string& terminal) {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (contains_text(nodes[i].terminals, terminal)) return static_cast<int>(i);
    return -1;
}

// emplace keeps the first node for a terminal that appears twice, which matches node_holding
// returning the first match.
NodeIndex::NodeIndex(const NodeList& nodes) {
    for (size_t i = 0; i < nodes.size(); ++i)
        for (const std::string& t : nodes[i].terminals) node_.emplace(t, static_cast<int>(i));
}

int NodeIndex::node_of(const std::string& terminal) const {
    const auto it = node_.find(terminal);
    return it == node_.end() ? -1 : it->second;
}

bool is_two_terminal_end(const std::string& entry, const std::vector<std::string>& excluded) {
    // The last character, not the last byte, is tested, because the marks are multi-byte
    // characters.
    if (!is_end_mark(last_char(entry))) return false;
    if (contains_three_terminal_mark(entry)) return false;
    const std::string element = strip_terminal_mark(entry);
    // A bare mark with no element name never counts as an end.
    return !element.empty() && !contains_text(excluded, element);
}

bool node_has_three_terminal_mark(const Node& node) {
    for (const std::string& t : node.terminals)
        if (contains_three_terminal_mark(t)) return true;
    return false;
}

bool some_node_holds_both(const NodeList& nodes, const std::string& a, const std::string& b) {
    for (const Node& node : nodes)
        if (contains_text(node.terminals, a) && contains_text(node.terminals, b)) return true;
    return false;
}

double width_of(const std::string& terminal, const std::vector<VirtualComponent>& table) {
    return get_block_width(strip_terminal_mark(terminal), table);
}

double height_of(const std::string& terminal, const std::vector<VirtualComponent>& table) {
    return get_block_height(strip_terminal_mark(terminal), table);
}

std::string turn_marks(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a `to` that contains `from` is never turned
    // again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

VirtualComponent* derived_record(const std::string& element, std::vector<VirtualComponent>& table) {
    static const std::string kDerived = "拟组件";
    // Only names that begin with the derived prefix are looked up; record_number giving 0 means no
    // such record, and the result is nullptr.
    if (element.compare(0, kDerived.size(), kDerived) != 0) return nullptr;
    const size_t n = record_number(element, table);
    return n ? &at1(table, n) : nullptr;
}

std::string append_derived(DiagramGraph& graph, const CompositionCode& code, const std::vector<std::string>& members,
                           double width, double height, const std::vector<std::string>& orientations) {
    // The counter is raised before naming, so the new name carries the counter's new value.
    ++graph.counter;
    VirtualComponent record;
    record.name = "拟组件" + std::to_string(graph.counter);
    record.code = code;
    record.members = members;
    record.orientations = orientations;
    record.width = width;
    record.height = height;
    // The name is returned rather than a pointer, because a later push_back may reallocate the
    // table and leave a pointer dangling.
    graph.table.push_back(record);
    return record.name;
}

void rewrite_nodes(NodeList& nodes, const Renames& renames) { replace_terminals_in_nodes(nodes, renames); }

void drop_later_members(Renames& renames, const std::vector<std::string>& members) {
    // The loop starts at 1 because the caller renames the first member's ends to the new element's
    // ends.
    for (size_t k = 1; k < members.size(); ++k) {
        renames.emplace_back(members[k], "");
        renames.emplace_back(opposite_terminal_end(members[k]), "");
    }
}

int repeat_step(DiagramGraph& graph, bool (*step)(DiagramGraph&)) {
    int result = 0;
    while (step(graph)) result = 1;
    return result;
}

}  // namespace reducer
