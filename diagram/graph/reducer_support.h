#pragma once
// Shared steps of the reducers: which entries may take part, where a terminal lies, and the
// making and placing of a derived element.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "diagram/graph/graph_types.h"
#include "diagram/graph/net_routines.h"

namespace reducer {

// Index of the first node that holds the terminal, or -1.
int node_holding(const NodeList& nodes, const std::string& terminal);

// Where every terminal lies, looked up at once instead of by a walk over the nodes: what
// `node_holding` answers for the nodes as they stood when the index was made. A reducer that
// folds many elements in one call looks its terminals up here, so a call stays linear in the
// graph's size.
class NodeIndex {
public:
    explicit NodeIndex(const NodeList& nodes);
    int node_of(const std::string& terminal) const;

private:
    std::unordered_map<std::string, int> node_;
};

// An end "∧"/"∨" of a two-terminal element that is not in the excluded list.
bool is_two_terminal_end(const std::string& entry, const std::vector<std::string>& excluded);
// The excluded list of the series and parallel folds: only the supply group stays out.
inline const std::vector<std::string> kOnlySupplyGroup = {kSupplyGroup};
bool node_has_three_terminal_mark(const Node& node);
// True when one node holds both entries.
bool some_node_holds_both(const NodeList& nodes, const std::string& a, const std::string& b);
// The larger of two block sizes, the first one when they are equal within the tolerance.
inline double larger(double a, double b) { return pick_larger_with_tolerance(a, b); }
// Block size of the element of a terminal (its mark stripped).
double width_of(const std::string& terminal, const std::vector<VirtualComponent>& table);
double height_of(const std::string& terminal, const std::vector<VirtualComponent>& table);
// The text with every `from` turned into `to`.
std::string turn_marks(std::string text, std::string_view from, std::string_view to);
// The record of a derived element "拟组件n" (record n of the table), or nullptr.
VirtualComponent* derived_record(const std::string& element, std::vector<VirtualComponent>& table);
// Raises the counter, appends a record named "拟组件" + counter and returns its name.
std::string append_derived(DiagramGraph& graph, const CompositionCode& code, const std::vector<std::string>& members,
                           double width, double height, const std::vector<std::string>& orientations = {""});
// Runs the step until it finds nothing more to fold: 1 when it changed the graph at all.
int repeat_step(DiagramGraph& graph, bool (*step)(DiagramGraph&));
// Renames that drop both ends of every member after the first (they fold into the new element).
void drop_later_members(Renames& renames, const std::vector<std::string>& members);
// One pass of the renames (old → new, empty new drops the entry) over every node.
void rewrite_nodes(NodeList& nodes, const Renames& renames);

}  // namespace reducer
