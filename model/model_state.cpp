#include "model/model_state.h"

namespace {
ModelState& instance() {
    static ModelState state;
    return state;
}
}  // namespace

ModelState& model() { return instance(); }

void reset_model_state() { instance() = ModelState{}; }

int counter_index_of_kind(const std::string& kind) {
    for (size_t i = 0; i < kCounterKinds.size(); ++i)
        if (kind == kCounterKinds[i]) return static_cast<int>(i);
    return -1;
}
