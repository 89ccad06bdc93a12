/*
 * Answers questions about the model's wire list by scanning it on every call, with int 1 or 0
 * standing for yes or no. Removal keeps editor().dragged_item_index pointing at the same wire,
 * mapped through the list's removed entries.
 */
#include "editor/wire_queries.h"

#include "editor/editor_state.h"

#include <cmath>

#include "model/model_state.h"
#include "model/names/one_based.h"

bool is_probe_terminal(const std::string& name) { return name == kProbe1Terminal || name == kProbe2Terminal; }

bool is_probe_contact(const Wire& w) {
    return w.points.empty() && (is_probe_terminal(w.from_terminal) || is_probe_terminal(w.to_terminal));
}

int is_duplicate_join(const std::string& a, const std::string& b) {
    for (const Wire& w : model().wires)
        if ((w.from_terminal == a && w.to_terminal == b) || (w.from_terminal == b && w.to_terminal == a)) return 1;
    return 0;
}

// Bounds are inclusive. With h 30 around (100,100), a point at (130,70) is removed and one at
// (131,100) is kept.
void erase_points_near(std::vector<Point>& points, int cx, int cy, int h) {
    std::erase_if(points, [&](const Point& p) {
        return cx - h <= p.x && p.x <= cx + h && cy - h <= p.y && p.y <= cy + h;
    });
}

int is_terminal_wired(const std::string& terminal) {
    for (const Wire& w : model().wires)
        if (w.from_terminal == terminal || w.to_terminal == terminal) return 1;
    return 0;
}

// Adding 1e-12 before floor lets a quotient that rounding leaves just below an integer count as
// that integer, e.g. 6.0/2.0000000000000004 gives 3. A zero denominator returns 0 instead of
// dividing.
int floor_share(double numerator, double denominator) {
    if (denominator == 0.0) return 0;
    return static_cast<int>(std::floor(numerator / denominator + 1e-12));
}

// Example: removed {F,T,F,T} with chosen 3 has one removed entry before it, so chosen becomes 2.
// With chosen 2, that entry is itself removed, so chosen becomes 0. An index outside the old list
// is left as it is.
void renumber_chosen_wire(const std::vector<bool>& removed) {
    int& chosen = editor().dragged_item_index;
    if (chosen < 1 || chosen > static_cast<int>(removed.size())) return;
    if (at1(removed, chosen)) {
        chosen = 0;
        return;
    }
    int before = 0;
    for (int i = 0; i < chosen - 1; ++i) before += removed[static_cast<size_t>(i)] ? 1 : 0;
    chosen -= before;
}

void remove_wire_at(int index) {
    auto& wires = model().wires;
    if (index < 1 || index > static_cast<int>(wires.size())) return;
    std::vector<bool> removed(wires.size(), false);
    at1(removed, index) = true;
    erase_at1(wires, index);
    renumber_chosen_wire(removed);
}
