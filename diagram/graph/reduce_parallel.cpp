// Parallel groups: elements whose two ends lie in the same two nodes become one "|" element.
#include <map>

#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"
#include "diagram/graph/net_routines.h"
#include "diagram/graph/reducer_support.h"
#include "diagram/graph/reducers.h"

namespace {

const std::vector<std::string> kExcluded = {"拟电源1"};

// Members of the first parallel group, each named by its end in the entry node (the group's
// node that comes first in the list); empty when there is none.
std::vector<std::string> find_group(const NodeList& nodes) {
    std::vector<std::string> names;
    collect_node_component_names(nodes, names);
    const reducer::NodeIndex index(nodes);
    std::map<std::pair<int, int>, std::vector<std::string>> groups;
    std::vector<std::pair<int, int>> order;
    for (const std::string& element : names) {
        const std::string up = element + kMarkUp;
        if (!reducer::is_two_terminal_end(up, kExcluded)) continue;
        const int p = index.node_of(up);
        const int q = index.node_of(element + kMarkDown);
        if (p < 0 || q < 0 || p == q) continue;
        std::pair<int, int> key{std::min(p, q), std::max(p, q)};
        auto& group = groups[key];
        if (group.empty()) order.push_back(key);
        group.push_back(p < q ? up : element + kMarkDown);
    }
    for (const auto& key : order)
        if (groups[key].size() >= 2) return groups[key];
    return {};
}

}  // namespace

int reduce_parallel_components(DiagramGraph& graph) {
    NodeList& nodes = graph.nodes;
    const std::vector<VirtualComponent>& table = graph.table;
    int result = 0;
    for (auto members = find_group(nodes); !members.empty(); members = find_group(nodes)) {
        double width = 0.0;
        double height = 0.0;
        for (size_t k = 0; k < members.size(); ++k) {
            const std::string element = strip_terminal_mark(members[k]);
            width = k == 0 ? get_block_width(element, table)
                           : pick_larger_with_tolerance(width, get_block_width(element, table));
            height += get_block_height(element, table);
        }
        const std::string name = reducer::append_derived(graph, "|", members, width, height);
        Renames renames;
        renames.emplace_back(members.front(), name + kMarkUp);
        renames.emplace_back(get_opposite_terminal(members.front()), name + kMarkDown);
        reducer::drop_later_members(renames, members);
        reducer::rewrite_nodes(nodes, renames);
        result = 1;
    }
    return result;
}
