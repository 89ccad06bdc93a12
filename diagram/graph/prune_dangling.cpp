// Dangling elements: an element that hangs at one end only is listed as a floating branch and
// taken out of the graph; empty nodes are removed afterwards.
#include <algorithm>

#include "diagram/graph/net_routines.h"
#include "diagram/graph/reducer_support.h"
#include "diagram/graph/reducers.h"
#include "model/names/terminal_name.h"

namespace {

// Where an end of an element stands: nowhere, alone in its node, or joined to something else.
enum class EndPlace { Absent, Alone, Joined };

// Node sizes are read as they stand: taking out one element can leave its neighbour's end alone.
EndPlace place_of(const NodeList& nodes, const reducer::NodeIndex& index, const std::string& end) {
    const int k = index.node_of(end);
    if (k < 0) return EndPlace::Absent;
    const std::vector<std::string>& entries = nodes[static_cast<size_t>(k)].terminals;
    if (std::find(entries.begin(), entries.end(), end) == entries.end()) return EndPlace::Absent;
    return entries.size() >= 2 ? EndPlace::Joined : EndPlace::Alone;
}

// Takes the end out of the node the index found it in (a terminal lies in one node only).
void take_out(NodeList& nodes, const reducer::NodeIndex& index, const std::string& end) {
    const int k = index.node_of(end);
    if (k < 0) return;
    std::vector<std::string>& entries = nodes[static_cast<size_t>(k)].terminals;
    entries.erase(std::remove(entries.begin(), entries.end(), end), entries.end());
}

// Which end an element hangs by, or "" when it does not dangle in the sense asked for.
using DanglingEnd = std::string (*)(const std::string& up, EndPlace up_place, const std::string& down,
                                    EndPlace down_place);

// One end in the graph, the other in none.
std::string end_in_graph(const std::string& up, EndPlace up_place, const std::string& down, EndPlace down_place) {
    const bool has_up = up_place != EndPlace::Absent, has_down = down_place != EndPlace::Absent;
    if (has_up == has_down) return {};
    return has_up ? up : down;
}

// One end joined, the other alone in a node of its own.
std::string joined_beside_alone(const std::string& up, EndPlace up_place, const std::string& down,
                                EndPlace down_place) {
    if (up_place == EndPlace::Joined && down_place == EndPlace::Alone) return up;
    if (down_place == EndPlace::Joined && up_place == EndPlace::Alone) return down;
    return {};
}

int prune(DiagramGraph& graph, std::vector<FloatingBranch>& floating, DanglingEnd dangling_end) {
    NodeList& nodes = graph.nodes;
    const std::vector<VirtualComponent>& table = graph.table;
    int result = 0;
    std::vector<std::string> names;
    collect_node_component_names(nodes, names);
    const reducer::NodeIndex index(nodes);
    for (const std::string& element : names) {
        if (element == kSupplyGroup) continue;
        const std::string up = format_terminal_name(element, terminal_mark::kUp);
        const std::string down = format_terminal_name(element, terminal_mark::kDown);
        const std::string end = dangling_end(up, place_of(nodes, index, up), down, place_of(nodes, index, down));
        if (end.empty()) continue;
        floating.push_back(FloatingBranch{end, get_block_width(element, table), get_block_height(element, table)});
        take_out(nodes, index, up);
        take_out(nodes, index, down);
        result = 1;
    }
    const auto empty = [](const Node& n) { return n.terminals.empty(); };
    if (std::any_of(nodes.begin(), nodes.end(), empty)) {
        nodes.erase(std::remove_if(nodes.begin(), nodes.end(), empty), nodes.end());
        result = 1;
    }
    return result;
}

}  // namespace

int prune_dangling_components(DiagramGraph& graph, std::vector<FloatingBranch>& floating) {
    return prune(graph, floating, end_in_graph);
}

int prune_loose_ended_components(DiagramGraph& graph, std::vector<FloatingBranch>& floating) {
    return prune(graph, floating, joined_beside_alone);
}
