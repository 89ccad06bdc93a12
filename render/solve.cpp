/*
 * Analyses first, so the redraw and its report show the fresh readings.
 */
#include "render/solve.h"

#include "render/experiment_area.h"
#include "solver/analyse.h"

void solve_circuit() {
    analyse_circuit();
    render_experiment_area(AreaCompose::RedrawAndReport);
}
