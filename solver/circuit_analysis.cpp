#include "solver/circuit_analysis.h"

#include <cmath>

#include "model/kinds.h"
#include "model/model_state.h"
#include "model/names/circuit_numbers.h"
#include "solver/component_readings.h"
#include "solver/evaluation.h"
#include "solver/input_values.h"
#include "solver/lamp_burnout.h"
#include "solver/overload.h"
#include "solver/status_texts.h"
#include "model/names/union_find.h"

namespace {

// First diode whose assumed state the solution contradicts, or -1.
int first_inconsistent_diode(const Evaluation& ev, const CircuitSetup& setup) {
    for (const BuiltElement& e : ev.circuit.elements) {
        if (e.role != ElementRole::Diode) continue;
        const bool on = setup.diode_on[static_cast<size_t>(e.component)] != 0;
        if (!on && element_voltage(ev, e) > kTolerance) return e.component;
        if (on && element_current(ev, e) < -kTolerance) return e.component;
    }
    return -1;
}

// Solves with every diode in a state its own solution agrees with: off first, then flip one
// contradicted diode at a time. With one diode this tries both cases and keeps the consistent one.
Evaluation solve_with_diodes(const std::vector<Component>& components, const WiredTerminals& wired,
                             CircuitSetup& setup) {
    int diodes = 0;
    for (size_t i = 0; i < components.size(); ++i) {
        setup.diode_on[i] = 0;
        if (components[i].kind == "二极管") ++diodes;
    }
    Evaluation ev = evaluate_circuit(components, wired, setup);
    for (int round = 0; round < 4 * diodes + 2 && ev.circuit.shorted_supplies.empty(); ++round) {
        const int flip = first_inconsistent_diode(ev, setup);
        if (flip < 0) break;
        setup.diode_on[static_cast<size_t>(flip)] ^= 1;
        ev = evaluate_circuit(components, wired, setup);
    }
    return ev;
}

// "畅通" when every supply's poles are joined through parts that conduct (other supplies included).
std::string loop_status(const Evaluation& ev) {
    const BuiltCircuit& circuit = ev.circuit;
    if (circuit.supplies.empty()) return kTextNoSupply;
    for (const BuiltElement& supply : circuit.elements) {
        if (supply.role != ElementRole::Supply) continue;
        if (supply.form == BuiltForm::Open) return kTextNoLoop;
        UnionFind conducting(circuit.netlist.node_count);
        for (const BuiltElement& e : circuit.elements) {
            if (&e == &supply) continue;
            if (e.form == BuiltForm::Resistor || e.form == BuiltForm::Source || e.form == BuiltForm::ZeroShared ||
                e.form == BuiltForm::ZeroIdle)
                conducting.unite(e.first_net, e.second_net);
        }
        if (!conducting.joined(supply.first_net, supply.second_net)) return kTextNoLoop;
    }
    return kTextLoopClosed;
}

std::string join_warnings(const std::vector<std::string>& warnings) {
    std::string text;
    for (const std::string& w : warnings) text += (text.empty() ? "" : kWarningSeparator) + w;
    return text;
}

}  // namespace

AnalysisOutcome analyse_components(std::vector<Component>& components, const std::vector<Wire>& wires) {
    clear_component_results(components);
    if (components.empty()) return {};
    CircuitSetup setup;
    setup.diode_on.assign(components.size(), 0);
    setup.lamp_resistance.assign(components.size(), 0.0);
    std::vector<std::string> warnings;
    Evaluation ev;
    WiredTerminals wired = wire_terminals(components, wires);
    // A burnt-out lamp changes the circuit: burn the most overloaded one and solve again. While
    // nothing but lamps changes, the burns are followed on the circuit already built; the
    // circuit is then solved afresh, which also confirms that no lamp is left overloaded.
    size_t round = 0;
    while (round++ <= components.size()) {
        if (!wired.fits(components)) wired = wire_terminals(components, wires);
        ev = solve_with_diodes(components, wired, setup);
        if (!ev.circuit.shorted_supplies.empty()) break;
        int lamp = worst_overloaded_lamp(components, ev);
        if (lamp < 0) break;
        LampBurnout burnout(components, ev);
        do {
            components[static_cast<size_t>(lamp)].state = kLampBurnt;
            setup.lamp_resistance[static_cast<size_t>(lamp)] = 0.0;
            warnings.push_back(burnt_out_warning(warning_name(components[static_cast<size_t>(lamp)])));
        } while (burnout.burn(lamp) && (lamp = burnout.next_to_burn()) >= 0 && round++ <= components.size());
    }
    if (!ev.circuit.shorted_supplies.empty()) {
        // Nothing is driven while the supply is shorted: readings 0, flasks back at room temperature.
        clear_component_results(components);
        for (Component& c : components)
            if (c.kind == "电热烧瓶") c.power_temperature_or_angle = kRoomTemperature;
        // ...except a meter that the short-circuit current runs through: it is thrown past full scale.
        std::vector<std::string> meter_warnings;
        for (const auto& [component, sign] : ev.circuit.short_path_meters)
            pin_short_path_meter(components[static_cast<size_t>(component)], sign, meter_warnings);
        if (meter_warnings.empty()) return {kTextShortCircuit, 1};
        return {kTextShortCircuit + kWarningSeparator + join_warnings(meter_warnings), 1};
    }
    write_component_readings(components, ev, setup, warnings);
    if (!ev.solution.ok) warnings.push_back(kTextBadValues);
    if (!warnings.empty()) return {join_warnings(warnings), 0};
    return {loop_status(ev), 0};
}
