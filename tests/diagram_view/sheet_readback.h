#pragma once
// Reads the nets of a drawn diagram back from the operation list the canvas receives, as a
// reader of the picture would: wires of one pixel (a line leaves out its end pixel), the lead
// ends of the symbols, junction dots and the numbered junction markers. Two lines join where
// one ends on or next to the other (a T or a corner); lines that cross join only under a dot.
#include <set>
#include <string>
#include <vector>

#include "diagram/graph/graph_types.h"
#include "diagram/templates/diagram_ops.h"

using NetSet = std::set<std::set<std::string>>;

struct SheetReadBack {
    NetSet nets;                        // terminals the drawing joins, two or more to a net
    std::vector<std::string> problems;  // what the reader could not read (a slanted wire, …)
};

SheetReadBack read_back_nets(const DiagramOps& ops, const std::vector<ThreeTerminalCase>& cases);
// The circuit's nets in the same form: nets of two or more terminals.
NetSet nets_of(const NodeList& nets);
// The nets of `a` that `b` lacks, one per line.
std::string nets_missing(const NetSet& a, const NetSet& b);
