// Parallel groups: elements whose two ends lie in the same two nodes become one "|" element.
#include <algorithm>
#include <map>

#include "model/names/one_based.h"
#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"
#include "diagram/graph/net_routines.h"
#include "diagram/graph/reducer_support.h"
#include "diagram/graph/reducers.h"

namespace {

// A part's symbol is 34 pixels wide on a 96-pixel unit; with a pixel of lead on either side it
// needs 3/8 of a unit.
constexpr double kPartWidth = 0.375;

// The narrowest box, in units, that a part of the element gets when the element is drawn at its
// own width: a group draws its members half a unit narrower than itself, every other template
// gives each member at least its own width. Only earlier records are followed, as the rules make
// them, so a damaged table cannot loop.
double narrowest_part(const std::string& element, const std::vector<VirtualComponent>& table) {
    const size_t n = record_number(element, table);
    if (n == 0) return 1.0;
    const VirtualComponent& record = at1(table, n);
    double narrowest = 0.0;
    bool any = false;
    for (const std::string& m : record.members) {
        const std::string member = strip_terminal_mark(m);
        const size_t k = record_number(member, table);
        if (member.empty() || k >= n) continue;
        double part = k == 0 ? 1.0 : narrowest_part(member, table);
        const double w = get_block_width(member, table);
        if (record.code == "|" && w > 0.0) part *= (record.width - 0.5) / w;
        narrowest = any ? std::min(narrowest, part) : part;
        any = true;
    }
    return any ? narrowest : 1.0;
}

// Members of the first parallel group, each named by its end in the entry node (the group's
// node that comes first in the list); empty when there is none.
std::vector<std::string> find_group(const NodeList& nodes) {
    std::vector<std::string> names;
    collect_node_component_names(nodes, names);
    const reducer::NodeIndex index(nodes);
    std::map<std::pair<int, int>, std::vector<std::string>> groups;
    std::vector<std::pair<int, int>> order;
    for (const std::string& element : names) {
        const std::string up = format_terminal_name(element, terminal_mark::kUp);
        const std::string down = format_terminal_name(element, terminal_mark::kDown);
        if (!reducer::is_two_terminal_end(up, reducer::kOnlySupplyGroup)) continue;
        const int p = index.node_of(up);
        const int q = index.node_of(down);
        if (p < 0 || q < 0 || p == q) continue;
        std::pair<int, int> key{std::min(p, q), std::max(p, q)};
        auto& group = groups[key];
        if (group.empty()) order.push_back(key);
        group.push_back(p < q ? up : down);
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
        // The width at which each member, drawn half a unit narrower, still gives its parts room.
        double roomy = 0.0;
        for (size_t k = 0; k < members.size(); ++k) {
            const std::string element = strip_terminal_mark(members[k]);
            const double w = get_block_width(element, table);
            width = k == 0 ? w : pick_larger_with_tolerance(width, w);
            height += get_block_height(element, table);
            const double part = narrowest_part(element, table);
            if (part > 0.0) roomy = std::max(roomy, kPartWidth * w / part + 0.5);
        }
        // A group wider than its widest member only where a nest would squeeze a part.
        width = pick_larger_with_tolerance(width, roomy);
        const std::string name = reducer::append_derived(graph, "|", members, width, height);
        Renames renames;
        renames.emplace_back(members.front(), format_terminal_name(name, terminal_mark::kUp));
        renames.emplace_back(opposite_terminal_end(members.front()), format_terminal_name(name, terminal_mark::kDown));
        reducer::drop_later_members(renames, members);
        reducer::rewrite_nodes(nodes, renames);
        result = 1;
    }
    return result;
}
