/*
 * Picks which overloaded lamp of a solved circuit burns out. Each lamp with a usable rating is
 * offered to an OverloadPick, which keeps only the overloaded ones and their ratios.
 */
#include "solver/overload.h"

#include <algorithm>

#include "solver/input_values.h"

int OverloadPick::lamp() const {
    // The first pass finds the largest ratio. For ratios 1.3, 1.5 and 1.5, the first 1.5, the
    // second lamp, is returned.
    double largest = 0.0;
    for (const auto& [component, ratio] : overloaded_) largest = std::max(largest, ratio);
    for (const auto& [component, ratio] : overloaded_)
        if (ratio * (1.0 + kSameOverload) >= largest) return component;
    // This is reached only when no lamp was overloaded.
    return -1;
}

int worst_overloaded_lamp(const std::vector<Component>& components, const Evaluation& ev) {
    OverloadPick pick;
    for (const BuiltElement& e : ev.circuit.elements) {
        const double rated = components[static_cast<size_t>(e.component)].rated_voltage_or_range;
        if (e.role == ElementRole::Lamp && usable_rating(rated)) pick.consider(e.component, element_voltage(ev, e), rated);
    }
    return pick.lamp();
}
