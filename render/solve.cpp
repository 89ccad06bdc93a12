#include "render/solve.h"

#include "render/instruments/instrument_windows.h"
#include "solver/analyse.h"

void solve_circuit() {
    analyse_circuit();
    render_experiment_area(1);
    refresh_instrument_windows();
}
