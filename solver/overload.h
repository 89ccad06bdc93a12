#pragma once
// Which lamp burns out: the one most above 1.2 times its rated voltage (by more than the
// tolerance). Lamps whose overload differs only by rounding count as equal, and the first of
// them in the list burns, so the choice never hangs on how the voltages were computed.
#include <cmath>
#include <vector>

#include "model/names/circuit_numbers.h"
#include "model/records.h"
#include "solver/evaluation.h"

class OverloadPick {
public:
    static bool overloaded(double volts, double rated) { return std::fabs(volts) - 1.2 * rated > kTolerance; }
    // Offers a lamp with its voltage and a usable rating, in list order.
    void consider(int component, double volts, double rated) {
        if (!overloaded(volts, rated)) return;
        const double u = std::fabs(volts);
        // u / rated > volts_ / rated_ beyond a tie, without dividing (both ratings are positive).
        if (lamp_ < 0 || u * rated_ > volts_ * rated * (1.0 + kSameOverload)) {
            lamp_ = component;
            volts_ = u;
            rated_ = rated;
        }
    }
    int lamp() const { return lamp_; }  // -1 while no lamp is overloaded
    double ratio() const { return volts_ / rated_; }

private:
    // Overload ratios closer than this (relative) are a tie.
    static constexpr double kSameOverload = 1e-9;
    int lamp_ = -1;
    double volts_ = 0.0;
    double rated_ = 1.0;
};

// The working lamp of a solved circuit that burns next, or -1.
int worst_overloaded_lamp(const std::vector<Component>& components, const Evaluation& ev);
