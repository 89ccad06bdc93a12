/*
 * Keeps solver_busy set only while the analysis runs; the scope guard clears it on any exit, an
 * exception included.
 */
#include "solver/analyse.h"

#include "model/model_state.h"
#include "solver/circuit_analysis.h"

void analyse_circuit() {
    ModelState& m = model();
    m.solver_busy = 1;
    struct Idle {
        ModelState& m;
        ~Idle() { m.solver_busy = 0; }
    } idle{m};
    const AnalysisOutcome outcome = analyse_components(m.components, m.wires);
    m.solver_status_text = outcome.status;
    m.short_circuit_shown = outcome.short_circuit;
    m.status_message.clear();
}
