#pragma once
// Joins on the hand-drawing board. Wires record no terminals; every join of wire ends and
// symbol terminals is a HandJunction, one per grid point. These routines keep the junctions
// true while wires are drawn, split and deleted and symbols are placed, moved, turned or
// removed. They work on model()'s hand lists; ids of 0 or less and empty texts mean none.
#include <array>
#include <string>
#include <vector>

#include "model/records.h"

// Adds the given ids and terminals to the junction at the point, creating it at the end.
void add_to_node_at_point(std::vector<HandJunction>& junctions, Point p, int start1, int start2, int end1, int end2,
                          const std::string& terminal1, const std::string& terminal2);
// Renames (new > 0 / non-empty) or drops (otherwise) the old entries in every junction, then
// recomputes the flags and drops junctions left with fewer than two entries.
void replace_in_node_table(std::vector<HandJunction>& junctions, int old_start, int new_start, int old_end,
                           int new_end, const std::string& old_terminal, const std::string& new_terminal);
// 1-based index of the first wire through the point (0 none), the point number there and
// whether the point is a vertex of the wire.
int find_hand_wire_at_point(Point p, int& point_number, int& on_vertex);
// Terminal names at the symbol's left, right, top and bottom edge midpoints ("" none).
std::array<std::string, 4> hand_terminals_by_side(int symbol_index);
void split_point_list(const std::vector<Point>& points, int k, std::vector<Point>& first, std::vector<Point>& second);
// 1 when the first two points are a and b in either order.
int is_segment_between(const std::vector<Point>& points, Point a, Point b);
// Whether joining at that point of the wire (as find_hand_wire_at_point gave it) cuts the wire
// in two, which takes a new wire id.
bool cuts_hand_wire(int wire_index, int point_number, int on_vertex);
// How many wires a symbol joined at that cell would cut (reconnect_hand_part): the new wire ids
// it takes.
int hand_wire_cuts_at(Point cell);
// Joins start id, end id and terminal at the point of the wire, splitting it there unless the
// point is one of its ends. A cut takes a new wire id; with none left (kinds.h: the bound) the
// point is left as it is, so callers check hand_wire_cuts_at first.
void split_hand_wire_at_point(int start_id, int end_id, const std::string& terminal, int wire_index, Point p,
                              int point_number, int on_vertex);
void detach_hand_part_terminals(int symbol_index);
// Joins the symbol at its cell to the wires and symbols that touch its terminals and removes
// the wire pieces lying inside it.
void reconnect_hand_part(int symbol_index);
// 1 when of the rheostat's two ends only "右∨" is joined, 2 when only "左∧" is, else 0.
int rheostat_connected_end(int symbol_index);
// The TerminalName at a grid point (first symbol in list order), "" none.
std::string hand_terminal_at_point(Point p);
