#pragma once
// Seeded experiment-area circuits for the diagram: a supply and parts joined in series and in
// parallel, now and then a double-throw switch or rheostat with its third terminal somewhere, a
// part hanging from one node or bridging two. The seed of a run comes from EL_DIAGRAM_SEED when
// it is set.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/records.h"

struct GeneratedCircuit {
    std::vector<Component> components;
    std::vector<Wire> wires;
};

// `parts` counts every part, the supply too (at least 2).
GeneratedCircuit generate_circuit(std::mt19937& random, int parts);
// EL_DIAGRAM_SEED when set to a number, else `fallback`.
std::uint32_t diagram_seed(std::uint32_t fallback);
