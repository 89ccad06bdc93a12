#pragma once
// Analyses the experiment area and redraws it with a freshly composed hint.
void solve_circuit();
// Full redraw of the experiment area; compose 1 also recomposes the hint text.
void render_experiment_area(int compose, int compose_again = -1);
