#pragma once
// The terminals each kind of part has on each surface: the marks a wire end or a junction names
// after the part's identifier ("∧", "左∨"). The solver joins wires only at these and the diagram
// draws only these, so both see one circuit. The surfaces differ: the experiment area's
// double-throw switch has its middle terminal at "左∨", the board's at "右∧"; the area's rheostat
// has four terminals, the board's three.
#include <span>
#include <string_view>

#include "model/names/surface.h"

// The kind's terminal marks on that surface, in the solver's terminal order; empty for a kind
// the surface does not hold.
std::span<const char* const> kind_terminal_marks(std::string_view kind, Surface surface);
