#pragma once
// Small questions about the experiment area's wires and terminal names.
#include <string>
#include <vector>

#include "model/names/terminal_name.h"
#include "model/records.h"

inline const char* const kProbe1Terminal = "多用表1∧";
inline const char* const kProbe2Terminal = "多用表1∨";

// A test-lead tip resting on a terminal: a wire without points at a lead's name.
bool is_probe_contact(const Wire& w);
bool is_probe_terminal(const std::string& name);
// 1 when some wire already joins a and b, in either direction (an empty name matches a free end).
int is_duplicate_join(const std::string& a, const std::string& b);
// Removes every point inside the square of half size h around (cx, cy), keeping the order.
void erase_points_near(std::vector<Point>& points, int cx, int cy, int h);
int is_terminal_wired(const std::string& terminal);
// floor(numerator / denominator), a quotient within 1e-12 below an integer counting as it;
// 0 for a zero denominator. Shares of a drag displacement use it.
int floor_share(double numerator, double denominator);
// Removes one wire (1-based); the chosen wire of an earlier press keeps pointing at the
// same wire, or at none when it was the one removed. remove_wires_where is in wire_removal.h.
void remove_wire_at(int index);
