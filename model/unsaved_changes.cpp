#include "model/unsaved_changes.h"

#include "model/experiment_text.h"
#include "model/model_state.h"

namespace {

struct Listener {
    std::function<void(bool)> call;
    bool last = false;
};

Listener& listener() {
    static Listener l;
    return l;
}

}  // namespace

bool experiment_modified() {
    const ModelState& m = model();
    const std::string now = m.undo_stack.empty() ? serialise_circuit_text(Surface::ExperimentArea) : m.undo_stack.top().text("操作文本");
    // A turning motor or a heating flask changes the text between snapshots and at the save;
    // that is the circuit running, not an edit.
    return !same_but_animation(now, m.saved_experiment_text);
}

void mark_experiment_unmodified() {
    model().saved_experiment_text = serialise_circuit_text(Surface::ExperimentArea);
    report_experiment_modified();
}

void set_experiment_modified_listener(std::function<void(bool)> call) {
    listener().call = std::move(call);
    listener().last = experiment_modified();
    if (listener().call) listener().call(listener().last);
}

void report_experiment_modified() {
    Listener& l = listener();
    if (!l.call) return;
    const bool now = experiment_modified();
    if (now == l.last) return;
    l.last = now;
    l.call(now);
}
