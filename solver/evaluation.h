#pragma once
// One solve of the experiment for a given setup, with the temperature lamp brought to the
// resistance its own heating gives it, and the readings of single elements.
#include <vector>

#include "model/records.h"
#include "solver/circuit_model.h"
#include "solver/nodal_solver.h"

struct Evaluation {
    BuiltCircuit circuit;
    NetSolution solution;
};

Evaluation evaluate_circuit(const std::vector<Component>& components, const WiredTerminals& wired,
                            CircuitSetup& setup);
// V(a) − V(b); 0 when the two nets lie in separate pieces (nothing fixes their difference).
double net_voltage(const Evaluation& ev, int a, int b);
// Voltage from the element's first terminal to its second.
double element_voltage(const Evaluation& ev, const BuiltElement& e);
// Current entering the element at its first terminal; a supply's current leaves at its plus pole.
double element_current(const Evaluation& ev, const BuiltElement& e);
