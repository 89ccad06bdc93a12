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

// The experiment as the newest snapshot holds it. The solve that follows an edit and the
// animation write the area after its snapshot was taken (a lamp burnt out, a motor's frame), so
// both sides of the comparison are read here: what they write follows from the snapshot.
std::string newest_snapshot_text() {
    const ModelState& m = model();
    return m.undo_stack.empty() ? serialise_circuit_text(Surface::ExperimentArea) : m.undo_stack.top().text("操作文本");
}

}  // namespace

bool experiment_modified() {
    // Snapshots taken while a motor turns or a flask heats differ in what the timer writes;
    // that is the circuit running, not an edit.
    return !same_but_animation(newest_snapshot_text(), model().saved_experiment_text);
}

void mark_experiment_unmodified() {
    model().saved_experiment_text = newest_snapshot_text();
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
