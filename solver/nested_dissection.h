#pragma once
// An elimination order whose elimination tree is shallow. Each part of the graph is cut in
// two by one level of a breadth-first search from a far vertex of it; both halves are ordered
// first, each the same way, and the cut after them. A chain of n unknowns then gives a tree
// about log2 n deep, where a minimum-degree order gives one n deep, so a change at one unknown
// touches only the few unknowns on its way to the root. Vertices joined to very many others
// (a rail that every part meets) are ordered last, since no small cut passes beside them.
#include <vector>

// The graph in compressed rows: the neighbours of v are adjacent[start[v]] … adjacent[start[v + 1] − 1],
// v itself not among them. Returns the vertices in the order they are eliminated.
std::vector<int> nested_dissection_order(const std::vector<int>& start, const std::vector<int>& adjacent);
