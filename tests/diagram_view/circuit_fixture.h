#pragma once
// Experiment-area circuits for the diagram, read from tests/diagram_view/circuits/ by the
// program's own reader into a fresh model, and the diagram the build plans for them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "diagram/builder/simplified_diagram.h"
#include "model/experiment_text.h"
#include "model/model_state.h"

inline void load_experiment_circuit(const std::string& name) {
    std::ifstream in(std::string(EL_TEST_DIR) + "/circuits/" + name + ".txt", std::ios::binary);
    ASSERT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    reset_model_state();
    ASSERT_TRUE(parse_circuit_text(text.str(), Surface::ExperimentArea)) << name;
}

// The plan for a circuit of the folder with the supply's first direction.
inline DiagramPlan plan_of_circuit(const std::string& name) {
    load_experiment_circuit(name);
    return plan_simplified_diagram(view_of(Surface::ExperimentArea), 0);
}

// The codes of the plan's table, record 1 first.
inline std::vector<std::string> table_codes(const DiagramPlan& plan) {
    std::vector<std::string> codes;
    for (const VirtualComponent& r : plan.table) codes.push_back(r.code);
    return codes;
}
