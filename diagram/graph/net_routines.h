#pragma once
// Small routines over the circuit graph. They take everything as arguments and touch no global.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "diagram/graph/graph_types.h"

// Unites links that share a terminal, so that every terminal lies in at most one node.
void merge_links_into_nodes(NodeList& links);
// Pairs (old, new) of terminal renames; an empty new text drops the entry.
using Renames = std::vector<std::pair<std::string, std::string>>;
// Rebuilds the node's entries in order: an entry equal to the old text of a pair becomes the new
// text of the first such pair; pairs with an empty old text never match. Renames never chain.
void replace_node_terminals(Node& node, const Renames& renames);
// The same over every node of the list.
void replace_terminals_in_nodes(NodeList& nodes, const Renames& renames);
// Empties the list and appends the texts in order, stopping at the first empty one.
void make_text_list(std::vector<std::string>& list, std::initializer_list<std::string> texts);
// n for "拟组件n" or "拟电源n" when the table has a record n, else 0.
size_t record_number(const std::string& element, const std::vector<VirtualComponent>& table);
// Size in diagram units of an element: the table record for "拟组件n"/"拟电源n", else 1.0.
double get_block_width(const std::string& element, const std::vector<VirtualComponent>& table);
double get_block_height(const std::string& element, const std::vector<VirtualComponent>& table);
// b only when it exceeds a by more than 1e-7; of two values within 1e-7, the first.
double pick_larger_with_tolerance(double a, double b);
// Element names of every entry of every node, in order of first occurrence, without repeats.
void collect_node_component_names(const NodeList& nodes, std::vector<std::string>& names);
