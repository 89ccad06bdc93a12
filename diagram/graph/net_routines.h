#pragma once
// Small routines over the circuit graph. They take everything as arguments and touch no global.
#include <string>
#include <vector>

#include "model/records.h"
#include "diagram/graph/graph_types.h"

// Appends one two-entry node per wire whose two ends are both joined.
void add_wire_links(const std::vector<Wire>& wires, NodeList& links);
// Unites links that share a terminal, so that every terminal lies in at most one node.
void merge_links_into_nodes(NodeList& links);
// Rebuilds the node's entries: an entry equal to old1 becomes new1, else one equal to a non-empty
// old2…old5 becomes its new text; an empty new text drops the entry. Renames never chain.
void replace_node_terminals(Node& node, const std::string& old1, const std::string& new1,
                            const std::string& old2 = {}, const std::string& new2 = {},
                            const std::string& old3 = {}, const std::string& new3 = {},
                            const std::string& old4 = {}, const std::string& new4 = {},
                            const std::string& old5 = {}, const std::string& new5 = {});
// "X∧" ↔ "X∨"; any other text gives kNoOppositeTerminal.
std::string get_opposite_terminal(const std::string& terminal);
int has_three_terminal_mark(const std::string& text);
// Empties the list and appends the texts in order, stopping at the first empty one.
void make_text_list(std::vector<std::string>& list, const std::string& t1, const std::string& t2 = {},
                    const std::string& t3 = {}, const std::string& t4 = {}, const std::string& t5 = {},
                    const std::string& t6 = {}, const std::string& t7 = {});
// Size in diagram units of an element: the table record for "拟组件n"/"拟电源n", else 1.0.
double get_block_width(const std::string& element, const std::vector<VirtualComponent>& table);
double get_block_height(const std::string& element, const std::vector<VirtualComponent>& table);
// b only when it exceeds a by more than 1e-7; of two values within 1e-7, the first.
double pick_larger_with_tolerance(double a, double b);
// Element names of every entry of every node, in order of first occurrence, without repeats.
void collect_node_component_names(const NodeList& nodes, std::vector<std::string>& names);
