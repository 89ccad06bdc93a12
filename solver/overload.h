#pragma once
// Which lamp burns out: of the lamps above 1.2 times their rated voltage (by more than the
// tolerance), the first in the list whose overload is within rounding (relative 1e-9) of the
// largest. Measuring every lamp against the largest, not each against the one before, keeps
// the choice one lamp whatever order the lamps are offered in, and never hangs on how the
// voltages were computed.
#include <cmath>
#include <utility>
#include <vector>

#include "model/names/circuit_numbers.h"
#include "model/records.h"
#include "solver/evaluation.h"

class OverloadPick {
public:
    static bool overloaded(double volts, double rated) { return std::fabs(volts) - 1.2 * rated > kTolerance; }
    // Offers a lamp with its voltage and a usable (positive) rating, in list order.
    void consider(int component, double volts, double rated) {
        if (overloaded(volts, rated)) overloaded_.emplace_back(component, std::fabs(volts) / rated);
    }
    int lamp() const;  // -1 while no lamp is overloaded

private:
    // Overload ratios closer than this (relative) are a tie.
    static constexpr double kSameOverload = 1e-9;
    std::vector<std::pair<int, double>> overloaded_;  // component and ratio, in list order
};

// The working lamp of a solved circuit that burns next, or -1.
int worst_overloaded_lamp(const std::vector<Component>& components, const Evaluation& ev);
