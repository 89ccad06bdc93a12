/*
 * Reads voltages and currents of built elements from a nodal solution and runs the solve for one
 * configuration. evaluate_circuit builds and solves the netlist; when no supply is shorted it
 * finds the first temperature lamp and re-solves with new lamp resistances until the heating
 * balance holds, then writes the result into the element, the netlist and the setup.
 */
#include "solver/evaluation.h"

#include <cmath>

#include "solver/input_values.h"

double net_voltage(const Evaluation& ev, int a, int b) {
    // Nets in different pieces of the solution share no reference, so their difference reads as 0,
    // as do unconnected (-1) and identical nets.
    if (a < 0 || b < 0 || a == b) return 0.0;
    const NetSolution& s = ev.solution;
    if (s.piece[static_cast<size_t>(a)] != s.piece[static_cast<size_t>(b)]) return 0.0;
    return s.voltages[static_cast<size_t>(a)] - s.voltages[static_cast<size_t>(b)];
}

double element_voltage(const Evaluation& ev, const BuiltElement& e) { return net_voltage(ev, e.first_net, e.second_net); }

double element_current(const Evaluation& ev, const BuiltElement& e) {
    switch (e.form) {
        case BuiltForm::Resistor:
            return e.index < 0 ? 0.0 : element_voltage(ev, e) / e.resistance;
        case BuiltForm::Source:
        case BuiltForm::ZeroShared: {
            const double out_of_plus = ev.solution.source_currents[static_cast<size_t>(e.index)];
            // The netlist source current leaves at the plus end; meters and ohmmeter batteries
            // report it negated and scaled by their share, which is 1 outside a shared group.
            return e.role == ElementRole::Supply ? out_of_plus : -out_of_plus * e.share;
        }
        default:
            return 0.0;
    }
}

namespace {

// The temperature lamp's resistance rises with the power it takes: R = Rc (1 + 2 P / Pn), where
// Pn = Ur² / Rc is the power the cold filament would take at its rated voltage. So at its rated
// voltage the hot lamp has twice its cold resistance.
constexpr double kHeatingFactor = 2.0;

struct TemperatureLamp {
    int component = -1;
    int resistor = -1;
    const BuiltElement* element = nullptr;
    double cold = 0.0;
    double nominal_power = 0.0;
};

// Only the first temperature-kind lamp that reached the netlist as a resistor is considered; if
// its rating or cold resistance is unusable, no lamp is returned even when another exists.
// Example: rated 6 V with 12 Ω cold gives a nominal power of 3 W.
TemperatureLamp find_temperature_lamp(const std::vector<Component>& components, const Evaluation& ev) {
    TemperatureLamp lamp;
    for (const BuiltElement& e : ev.circuit.elements) {
        const Component& c = components[static_cast<size_t>(e.component)];
        if (c.kind != "温变电灯" || e.role != ElementRole::Lamp || e.form != BuiltForm::Resistor || e.index < 0) continue;
        lamp.cold = usable_rating(c.power_temperature_or_angle) ? c.power_temperature_or_angle : c.resistance;
        if (!usable_rating(c.rated_voltage_or_range) || !usable_rating(lamp.cold)) return {};
        lamp.component = e.component;
        lamp.resistor = e.index;
        lamp.element = &e;
        lamp.nominal_power = c.rated_voltage_or_range * c.rated_voltage_or_range / lamp.cold;
        return lamp;
    }
    return lamp;
}

}  // namespace

Evaluation evaluate_circuit(const std::vector<Component>& components, const WiredTerminals& wired,
                            CircuitSetup& setup) {
    Evaluation ev;
    ev.circuit = build_circuit(components, wired, setup);
    ev.solution = solve_netlist(ev.circuit.netlist);
    // With a shorted supply the lamp is not balanced.
    if (!ev.circuit.shorted_supplies.empty()) return ev;
    const TemperatureLamp lamp = find_temperature_lamp(components, ev);
    if (lamp.component < 0) return ev;

    // Heating balance g(R) = Rc (1 + 2 P(R) / Pn) − R: positive at the cold resistance,
    // negative once R is large enough; its root is found by the Illinois method.
    auto balance = [&](double r) {
        // Each call rewrites the lamp resistor and replaces ev.solution, so the solution always
        // matches the last r tried.
        ev.circuit.netlist.resistors[static_cast<size_t>(lamp.resistor)].resistance = r;
        ev.solution = solve_netlist(ev.circuit.netlist);
        const double u = element_voltage(ev, *lamp.element);
        return lamp.cold * (1.0 + kHeatingFactor * (u * u / r) / lamp.nominal_power) - r;
    };
    double lo = lamp.cold;
    double g_lo = balance(lo);
    double r = lo;
    // No voltage across the cold lamp leaves g at 0, and the cold resistance stands. Example: a 12
    // Ω cold lamp alone on an ideal 6 V supply rated 6 V gives g(12) = 24 and g(24) = 0, so
    // doubling stops at 24 and r = 24 with no Illinois step.
    if (g_lo > 0.0 && ev.solution.ok) {
        double hi = 2.0 * lo;
        double g_hi = balance(hi);
        // Keeps the last positive point as lo; at most 200 doublings.
        for (int k = 0; g_hi > 0.0 && k < 200 && std::isfinite(hi); ++k) {
            lo = hi;
            g_lo = g_hi;
            hi *= 2.0;
            g_hi = balance(hi);
        }
        int side = 0;
        r = hi;
        for (int k = 0; k < 200 && std::isfinite(g_hi) && std::isfinite(g_lo) && g_hi < 0.0; ++k) {
            // Regula falsi step; when the same end moves twice in a row, the other end's g is
            // halved so the bracket shrinks from both sides.
            r = (lo * g_hi - hi * g_lo) / (g_hi - g_lo);
            const double g_r = balance(r);
            if (std::fabs(g_r) <= 1e-12 * lamp.cold || hi - lo <= 1e-13 * r) break;
            if (g_r < 0.0) {
                hi = r;
                g_hi = g_r;
                if (side == -1) g_lo /= 2.0;
                side = -1;
            } else {
                lo = r;
                g_lo = g_r;
                if (side == 1) g_hi /= 2.0;
                side = 1;
            }
        }
    }
    // A failed search falls back to the cold resistance.
    if (!std::isfinite(r) || r <= 0.0) r = lamp.cold;
    // Re-solving at the chosen r leaves ev.solution consistent with the stored resistance.
    balance(r);
    // lamp.element points into ev.circuit.elements, so its offset gives the index; element_current
    // then divides by this r.
    ev.circuit.elements[static_cast<size_t>(lamp.element - ev.circuit.elements.data())].resistance = r;
    // setup.lamp_resistance must hold one entry per component here; the value also feeds later
    // builds through element_resistance.
    setup.lamp_resistance[static_cast<size_t>(lamp.component)] = r;
    return ev;
}
