#pragma once
// Large experiments generated in code for the benchmarks, as experiment text.
#include <string>
#include <vector>

#include "model/experiment_text.h"
#include "model/model_state.h"

inline Component& add_part(std::vector<Component>& parts, const std::string& kind, int number, double ohms, double rated) {
    Component c;
    c.kind = kind;
    c.id_name = kind + std::to_string(number);
    c.display_name = c.id_name;
    c.resistance = ohms;
    c.rated_voltage_or_range = rated;
    c.rated_current_or_range = 1.0;
    c.x = 60 * (number % 40);
    c.y = 60 * (number / 40);
    parts.push_back(c);
    return parts.back();
}

inline void add_wire(std::vector<Wire>& wires, const std::string& from, const std::string& to) {
    wires.push_back(Wire{0, {{0, 0}, {30, 0}, {30, 30}}, 0, from, to});
}

// A supply and a series chain of resistors and lamps, `parts` in all; nothing burns out.
inline std::string chain_text(int parts) {
    reset_model_state();
    auto& c = model().components;
    auto& w = model().wires;
    add_part(c, "电源", 1, 0.5, 0).emf_or_zero_angle = 12.0;
    std::string previous = "电源1∧";
    for (int k = 1; k < parts; ++k) {
        const Component& p = add_part(c, k % 2 ? "电阻" : "电灯", k, 1.0 + k % 7, 1e6);
        add_wire(w, previous, p.id_name + "∧");
        previous = p.id_name + "∨";
    }
    add_wire(w, previous, "电源1∨");
    std::string text = serialise_circuit_text(Surface::ExperimentArea);
    reset_model_state();
    return text;
}

// A supply feeding `lamps` lamps in parallel through a rail of small resistors. All are
// overloaded: the most overloaded burns, the rest see more voltage, and so on until all are out.
inline std::string ladder_text(int lamps) {
    reset_model_state();
    auto& c = model().components;
    auto& w = model().wires;
    add_part(c, "电源", 1, 0.05, 0).emf_or_zero_angle = 12.0;
    std::string rail = "电源1∧";
    std::string bottom = "电源1∨";
    for (int k = 1; k <= lamps; ++k) {
        const std::string r = add_part(c, "电阻", k, 0.001, 1e6).id_name;
        const std::string lamp = add_part(c, "电灯", k, 100.0, 1.5).id_name;
        add_wire(w, rail, r + "∧");
        add_wire(w, r + "∨", lamp + "∧");
        add_wire(w, bottom, lamp + "∨");
        rail = r + "∨";
        bottom = lamp + "∨";
    }
    std::string text = serialise_circuit_text(Surface::ExperimentArea);
    reset_model_state();
    return text;
}

// A square of size × size posts with a lamp and a shunt resistor on every edge, fed across two
// opposite sides. Many lamps burn, and each burn moves the voltages about the whole square.
inline std::string lamp_grid_text(int size) {
    reset_model_state();
    auto& c = model().components;
    auto& w = model().wires;
    add_part(c, "电源", 1, 0.5, 0).emf_or_zero_angle = 5.0 * size;
    auto at = [&](int r, int col) { return "接线柱" + std::to_string(r * size + col + 1) + "∧"; };
    for (int k = 1; k <= size * size; ++k) add_part(c, "接线柱", k, 0, 0);
    int n = 0;
    auto between = [&](const std::string& a, const std::string& b) {
        ++n;
        const std::string lamp = add_part(c, "电灯", n, 20.0 + 7.0 * (n % 5), 1.0 + 0.5 * (n % 4)).id_name;
        const std::string shunt = add_part(c, "电阻", n, 150.0, 1e6).id_name;
        add_wire(w, a, lamp + "∧");
        add_wire(w, lamp + "∨", b);
        add_wire(w, a, shunt + "∧");
        add_wire(w, shunt + "∨", b);
    };
    for (int r = 0; r < size; ++r)
        for (int col = 0; col < size; ++col) {
            if (col + 1 < size) between(at(r, col), at(r, col + 1));
            if (r + 1 < size) between(at(r, col), at(r + 1, col));
        }
    for (int r = 0; r < size; ++r) {
        add_wire(w, "电源1∧", at(r, 0));
        add_wire(w, "电源1∨", at(r, size - 1));
    }
    std::string text = serialise_circuit_text(Surface::ExperimentArea);
    reset_model_state();
    return text;
}
