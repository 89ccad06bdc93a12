#pragma once
// Small experiments built directly as records, for the analysis tests.
#include <string>
#include <vector>

#include "model/records.h"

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
        return parts.front();
    }
};

inline Component part(const std::string& kind, const std::string& id, const std::string& label = "") {
    Component c;
    c.kind = kind;
    c.id_name = id;
    c.display_name = label.empty() ? id : label;
    return c;
}
inline Component supply(double emf, double inner = 0.0) {
    Component c = part("电源", "电源1", "电源");
    c.state = 4;
    c.emf_or_zero_angle = emf;
    c.resistance = inner;
    return c;
}
inline Component lamp(const std::string& id, double ohms = 10.0, double rated = 6.0, const std::string& label = "") {
    Component c = part("电灯", id, label);
    c.resistance = ohms;
    c.rated_voltage_or_range = rated;
    return c;
}
inline Component resistor(const std::string& id, double ohms) {
    Component c = part("电阻", id);
    c.resistance = ohms;
    return c;
}
inline Component switch_part(const std::string& id, int state) {
    Component c = part("开关", id);
    c.state = state;
    return c;
}
inline Component ammeter(const std::string& id, double ohms = 0.0, const std::string& kind = "流表双", int slot = 2) {
    Component c = part(kind, id);
    c.state = slot;
    c.resistance = ohms;
    c.rated_current_or_range = kind == "流计单" ? 0.003 : 3.0;
    c.emf_or_zero_angle = 230.8;
    return c;
}
inline Component voltmeter(const std::string& id, double ohms = 0.0, int slot = 2) {
    Component c = part("压表双", id);
    c.state = slot;
    c.resistance = ohms;
    c.rated_voltage_or_range = 15.0;
    c.emf_or_zero_angle = 230.8;
    return c;
}
inline Component rheostat(const std::string& id, double ohms, int percent) {
    Component c = part("变阻器", id);
    c.resistance = ohms;
    c.state = percent;
    return c;
}
inline Component multimeter(int position) {
    Component c = part("多用表", "多用表1");
    c.state = position;
    c.resistance = 90.0;
    return c;
}
