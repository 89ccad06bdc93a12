#include "solver/analyse.h"

#include "model/model_state.h"

void analyse_circuit() {
    ModelState& m = model();
    m.solver_busy = 1;
    m.solver_busy = 0;
}
