#pragma once
// The nets of the diagram: which terminals the wires of a source join, cut to the part that hangs
// together with the supply.
#include <string>
#include <vector>

#include "diagram/graph/graph_types.h"
#include "model/drawing.h"

// Appends one two-entry node per wire whose two ends are both joined.
void add_wire_links(const std::vector<Wire>& wires, NodeList& links);
// One link per hand junction left after every hand wire fused the junctions it touches into the
// first of them.
void build_nets_from_hand_drawing(const std::vector<Wire>& hand_wires, const std::vector<HandJunction>& junctions,
                                  NodeList& links);
// The two inner halves of a double-throw switch or rheostat become its one middle terminal "◎";
// its outer ends become "○" and "●".
void mark_double_throw_terminals(Node& link);
// Keeps the nets reached from the supply (its identifier) through the elements they hold, in the
// order they were reached.
void keep_nets_connected_to_source(NodeList& nets, const std::string& supply);
// The experiment area's wires (terminal posts only join wires and leave the nets), or the
// board's wires and junctions, with the ends that name a terminal one of the drawing's parts has
// on that surface (kind_terminal_marks), the ends the solver joins. Marked and merged, not yet cut.
NodeList build_source_nets(const DrawingView& drawing);
