#pragma once
// Wire removal that keeps the chosen-wire index of the editor in step with the list.
#include <vector>

#include "editor/editor_state.h"
#include "model/model_state.h"

// Maps the chosen wire (dragged_item_index) through a removal of the old list's entries.
void renumber_chosen_wire(const std::vector<bool>& removed);

// Returns which entries of the old list went.
template <class Pred>
std::vector<bool> remove_wires_where(Pred pred) {
    auto& wires = model().wires;
    std::vector<bool> removed(wires.size(), false);
    std::vector<Wire> kept;
    kept.reserve(wires.size());
    for (size_t i = 0; i < wires.size(); ++i) {
        if (pred(wires[i])) removed[i] = true;
        else kept.push_back(std::move(wires[i]));
    }
    wires = std::move(kept);
    renumber_chosen_wire(removed);
    return removed;
}
