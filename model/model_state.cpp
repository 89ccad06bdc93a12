#include "model/model_state.h"

#include "model/kinds.h"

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
    return k && k->placed_on != 0 ? k->counter_slot : -1;
}
