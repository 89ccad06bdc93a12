#pragma once
// Modified nodal analysis of a plain netlist of resistors and ideal voltage sources. Each
// connected piece is solved on its own with its lowest-numbered node as the reference (0 V),
// so a floating island never makes the equations singular.
#include <vector>

struct NetResistor {
    int a = 0;
    int b = 0;
    double resistance = 1.0;  // ohms, > 0
};

// V(plus) − V(minus) = emf.
struct NetVoltageSource {
    int plus = 0;
    int minus = 0;
    double emf = 0.0;
};

struct Netlist {
    int node_count = 0;
    std::vector<NetResistor> resistors;
    std::vector<NetVoltageSource> sources;
};

struct NetSolution {
    bool ok = true;                      // false when some piece could not be solved
    std::vector<double> voltages;        // per node
    std::vector<double> source_currents; // per source: out of its plus terminal into the circuit
    std::vector<int> piece;              // per node: the reference node of its connected piece
    std::vector<char> piece_failed;      // per node: 1 when its piece was singular (values are 0)
    double current(const Netlist& net, int resistor) const;  // from a to b
};

NetSolution solve_netlist(const Netlist& netlist);
