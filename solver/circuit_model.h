#pragma once
// Turns the experiment's components and wires into a netlist for one configuration of the
// parts whose behaviour depends on the solution (diodes, the temperature lamp).
#include <string>
#include <utility>
#include <vector>

#include "model/records.h"
#include "solver/kind_table.h"
#include "solver/nodal_solver.h"
#include "model/names/union_find.h"

struct CircuitSetup {
    std::vector<char> diode_on;           // per component
    std::vector<double> lamp_resistance;  // per component: > 0 replaces a lamp's resistance
};

enum class BuiltForm {
    Open,        // carries nothing
    Link,        // zero ohms, merged into one net
    Resistor,    // netlist resistor `index`
    Source,      // netlist source `index` (supply, ohmmeter battery, zero-volt meter)
    ZeroShared,  // zero-volt meter parallel to another: shares source `index`'s current
    ZeroIdle,    // zero-volt meter that closes a loop of zero-ohm parts: reads 0
};

struct BuiltElement {
    int component = 0;  // 0-based
    ElementRole role = ElementRole::Link;
    int first_net = -1;
    int second_net = -1;
    BuiltForm form = BuiltForm::Open;
    int index = -1;
    double share = 1.0;  // ZeroShared/Source: fraction and sign of the source's current
    double resistance = 0.0;
    double emf = 0.0;
};

struct BuiltCircuit {
    Netlist netlist;
    std::vector<BuiltElement> elements;
    std::vector<std::vector<int>> elements_of;     // per component
    std::vector<std::vector<int>> terminal_nets;   // per component, in its row's terminal order
    std::vector<int> shorted_supplies;             // components whose poles are joined by zero ohms
    std::vector<int> supplies;                     // components that are supplies
    // Zero-volt meters that carry a shorted supply's current (no other zero-ohm way runs round
    // them), with +1 when the current enters at their "∧", else -1.
    std::vector<std::pair<int, double>> short_path_meters;
};

// Every part's terminals and the joins its wires make. It depends only on the parts' terminal
// marks and the wires, not on values or states, so one analysis builds it once for all its solves.
struct WiredTerminals {
    UnionFind joined;                                     // over all terminals, after the wires
    std::vector<std::vector<int>> ids;                    // per component, in its row's terminal order
    std::vector<const std::vector<const char*>*> marks;   // per component: its row's marks, or null
    std::vector<const KindRows*> kinds;                   // per component: its kind's rows
    // True when every part still has the terminals these were made for; the parts keep their
    // kinds (only states change between the solves of one analysis).
    bool fits(const std::vector<Component>& components) const;
};
WiredTerminals wire_terminals(const std::vector<Component>& components, const std::vector<Wire>& wires);

BuiltCircuit build_circuit(const std::vector<Component>& components, const std::vector<Wire>& wires,
                           const CircuitSetup& setup);
// The caller checked that `wired` fits the components.
BuiltCircuit build_circuit(const std::vector<Component>& components, const WiredTerminals& wired,
                           const CircuitSetup& setup);
// Resistance of an element of a resistor-like role before classification.
double element_resistance(const Component& c, ElementRole role, const CircuitSetup& setup, int component);
