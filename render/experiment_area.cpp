#include "render/solve.h"

void render_experiment_area(int, int) {}
