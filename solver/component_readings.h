#pragma once
// Writes each component's readings and computed states from a solved circuit, and collects
// the warnings (over-range, reversed meters) they give rise to.
#include <string>
#include <vector>

#include "model/records.h"
#include "solver/evaluation.h"

// The flask's oil is not simulated cooling down: without current it is at room temperature.
inline constexpr double kRoomTemperature = 20.0;

// Clears every result field; the multimeter reads "infinite" until something is measured.
void clear_component_results(std::vector<Component>& components);
void write_component_readings(std::vector<Component>& components, const Evaluation& ev, const CircuitSetup& setup,
                              std::vector<std::string>& warnings);
// A zero-volt meter in a shorted supply's path: the current is beyond any range, so the reading
// is the overflow sentinel (sign +1 when it enters at "∧") and the meter warns like any other.
void pin_short_path_meter(Component& c, double sign, std::vector<std::string>& warnings);
// The name a warning uses for a component: its label, or its identifier when it has none.
std::string warning_name(const Component& c);
// Lamp brightness band for a voltage (rating must be usable): 0 dark … 4 dazzling, 5 over 1.2×.
int lamp_band(double volts, double rated);
