#pragma once
// The whole analysis of one experiment, as a pure function of its components and wires.
#include <string>
#include <vector>

#include "model/records.h"

struct AnalysisOutcome {
    std::string status;       // the solver's status text
    int short_circuit = 0;    // 1 when a supply's poles are joined by zero ohms
};

// Writes readings and computed states into the components (a lamp that burns out gets state kLampBurnt, model/kinds.h).
AnalysisOutcome analyse_components(std::vector<Component>& components, const std::vector<Wire>& wires);
