#pragma once
// The experiment area's solve: the solver's analysis, then the redraw with a freshly composed
// hint. It lives here, above the solver, because it ends in the redraw (render/experiment_area.h).

void solve_circuit();
