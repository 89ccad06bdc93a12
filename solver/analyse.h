#pragma once
// Circuit analysis of the experiment area: writes readings and states into the components
// and the status text into the model. The redraw that ends solve_circuit belongs to render/.
void analyse_circuit();
