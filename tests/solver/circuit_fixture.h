#pragma once
// Small experiments built directly as records, for the analysis tests.
#include <stdexcept>
#include <string>
#include <vector>

#include "model/records.h"
#include "tests/common/part_builder.h"

struct Experiment {
    std::vector<Component> parts;
    std::vector<Wire> wires;

    Experiment& add(const Component& c) {
        parts.push_back(c);
        return *this;
    }
    // A drawn wire between two terminals ("" is a free end).
    Experiment& wire(const std::string& from, const std::string& to) {
        wires.push_back(Wire{0, {{0, 0}, {10, 10}}, 0, from, to});
        return *this;
    }
    // A multimeter test lead resting on a terminal: a wire without points.
    Experiment& probe(const std::string& lead, const std::string& terminal) {
        wires.push_back(Wire{0, {}, 0, lead, terminal});
        return *this;
    }
    Component& operator[](const std::string& id) {
        for (Component& c : parts)
            if (c.id_name == id) return c;
        throw std::out_of_range("no part " + id);  // the test fails instead of reading another part
    }
};

inline Component supply(double emf, double inner = 0.0) {
    Component c = make_part("电源").id("电源1").label("电源").build();
    c.state = 4;
    c.emf_or_zero_angle = emf;
    c.resistance = inner;
    return c;
}
inline Component lamp(const std::string& id, double ohms = 10.0, double rated = 6.0, const std::string& label = "") {
    Component c = make_part("电灯").id(id).label(label.empty() ? id : label).build();
    c.resistance = ohms;
    c.rated_voltage_or_range = rated;
    return c;
}
inline Component resistor(const std::string& id, double ohms) {
    Component c = make_part("电阻").id(id).label(id).build();
    c.resistance = ohms;
    return c;
}
inline Component switch_part(const std::string& id, int state) {
    Component c = make_part("开关").id(id).label(id).build();
    c.state = state;
    return c;
}
inline Component ammeter(const std::string& id, double ohms = 0.0, const std::string& kind = "流表双", int slot = 2) {
    Component c = make_part(kind).id(id).label(id).build();
    c.state = slot;
    c.resistance = ohms;
    c.rated_current_or_range = kind == "流计单" ? 0.003 : 3.0;
    c.emf_or_zero_angle = 230.8;
    return c;
}
inline Component voltmeter(const std::string& id, double ohms = 0.0, int slot = 2) {
    Component c = make_part("压表双").id(id).label(id).build();
    c.state = slot;
    c.resistance = ohms;
    c.rated_voltage_or_range = 15.0;
    c.emf_or_zero_angle = 230.8;
    return c;
}
inline Component rheostat(const std::string& id, double ohms, int percent) {
    Component c = make_part("变阻器").id(id).label(id).build();
    c.resistance = ohms;
    c.state = percent;
    return c;
}
inline Component multimeter(int position) {
    Component c = make_part("多用表").id("多用表1").label("多用表1").build();
    c.state = position;
    c.resistance = 90.0;
    return c;
}

// Parallel lamps fed through a rail of small resistors; every lamp is overloaded, so they burn
// out one by one, nearest first, each burn changing what the rest see.
inline Experiment burning_ladder(int lamps) {
    Experiment e;
    e.add(supply(12.0, 0.05));
    std::string rail = "电源1∧", bottom = "电源1∨";
    for (int k = 1; k <= lamps; ++k) {
        const std::string r = "电阻" + std::to_string(k), l = "电灯" + std::to_string(k);
        e.add(resistor(r, 0.01)).add(lamp(l, 100.0, 1.5));
        e.wire(rail, r + "∧").wire(r + "∨", l + "∧").wire(bottom, l + "∨");
        rail = r + "∨";
        bottom = l + "∨";
    }
    return e;
}
