/*
 * The one ModelState lives in a function-local static, so model() and reset_model_state() reach
 * the same object, and a reset assigns it a freshly default-built state.
 */
#include "model/model_state.h"

#include "model/kinds.h"
#include "model/names/terminal_name.h"

namespace {
ModelState& instance() {
    static ModelState state;
    return state;
}
}  // namespace

ModelState& model() { return instance(); }

void reset_model_state() { instance() = ModelState{}; }

int counter_index_of_kind(const std::string& kind) {
    const KindInfo* k = find_kind(kind);
    // Kinds made only by a conversion (placed_on 0) and unknown kinds give -1.
    return k && k->placed_on != 0 ? k->counter_slot : -1;
}

int is_component_wired(const std::string& id_name) {
    // Each wire end, with its last character dropped, is compared with the whole identifier.
    for (const Wire& w : model().wires)
        if (strip_terminal_mark(w.from_terminal) == id_name || strip_terminal_mark(w.to_terminal) == id_name) return 1;
    return 0;
}
