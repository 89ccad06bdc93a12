#pragma once
// Experiment-area circuits for the diagram, read from tests/diagram_view/circuits/ by the
// program's own reader into a fresh model.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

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
