#include "model/experiment_text.h"

// Placeholder until the reader and writer land.
std::string serialise_circuit_text(int) { return {}; }
bool parse_circuit_text(const std::string&, int) { return true; }
