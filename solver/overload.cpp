#include "solver/overload.h"

#include "solver/input_values.h"

int worst_overloaded_lamp(const std::vector<Component>& components, const Evaluation& ev) {
    OverloadPick pick;
    for (const BuiltElement& e : ev.circuit.elements) {
        const double rated = components[static_cast<size_t>(e.component)].rated_voltage_or_range;
        if (e.role == ElementRole::Lamp && usable_rating(rated)) pick.consider(e.component, element_voltage(ev, e), rated);
    }
    return pick.lamp();
}
