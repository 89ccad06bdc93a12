#include "diagram/graph/reducer_support.h"

#include "model/terminal_names.h"
#include "platform/text.h"
#include "diagram/graph/net_routines.h"

namespace reducer {

int node_holding(const NodeList& nodes, const std::string& terminal) {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (contains_text(nodes[i].terminals, terminal)) return static_cast<int>(i);
    return -1;
}

bool is_two_terminal_end(const std::string& entry, const std::vector<std::string>& excluded) {
    const std::string mark = last_char(entry);
    if (mark != kMarkUp && mark != kMarkDown) return false;
    if (has_three_terminal_mark(entry)) return false;
    const std::string element = strip_terminal_mark(entry);
    return !element.empty() && !contains_text(excluded, element);
}

bool node_has_three_terminal_mark(const Node& node) {
    for (const std::string& t : node.terminals)
        if (has_three_terminal_mark(t)) return true;
    return false;
}

std::string append_derived(DiagramGraph& graph, const CompositionCode& code, const std::vector<std::string>& members,
                           double width, double height) {
    ++graph.counter;
    VirtualComponent record;
    record.name = "拟组件" + std::to_string(graph.counter);
    record.code = code;
    record.members = members;
    record.orientations = {""};
    record.width = width;
    record.height = height;
    graph.table.push_back(record);
    return record.name;
}

void rewrite_nodes(NodeList& nodes, const Renames& renames) {
    for (Node& node : nodes) replace_node_terminals(node, renames);
}

}  // namespace reducer
