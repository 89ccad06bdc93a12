#pragma once
// The circuit graph shared by the solver's net routines and the diagram's rules.
#include <string>
#include <vector>

// Terminals joined at one potential, named as model/names/terminal_name.h names them (the marks,
// the far end and the three-terminal test are read there). A node of exactly two entries is a
// plain link.
struct Node {
    std::vector<std::string> terminals;
    bool operator==(const Node&) const = default;
};
using NodeList = std::vector<Node>;

// One character telling how a derived element's members are joined ("-", "|", "#", "*", …).
using CompositionCode = std::string;

// The derived element the supply and the switches at its poles become, the first record of a table.
inline const std::string kSupplyGroup = "拟电源1";

// An element derived by reduction: "拟组件" + running number, or kSupplyGroup.
struct VirtualComponent {
    std::string name;
    CompositionCode code;
    std::vector<std::string> members;       // each member named by the end it is entered by
    std::vector<std::string> orientations;  // "左"/"右", one per three-terminal member
    double resistance = 0.0;
    double width = 0.0;   // diagram units; a real component is 1 × 1
    double height = 0.0;
    bool operator==(const VirtualComponent&) const = default;
};

// How the reduced circuit still uses a double-throw switch or rheostat: which of its three marked
// terminals are present and which share a node. `flag` means something only with cases 2 and 4,
// `second_flag` only with case 5.
struct ThreeTerminalCase {
    std::string name;  // the component's identifier
    int case_no = 0;   // 0..6
    int flag = 0;
    int second_flag = 0;
    bool operator==(const ThreeTerminalCase&) const = default;
};

// The working data of one diagram build that every reduction rule reads and rewrites: the node
// list, the table of derived elements (record k is named "拟组件k", record 1 "拟电源1") and the
// counter that numbers them.
struct DiagramGraph {
    NodeList nodes;
    std::vector<VirtualComponent> table;
    int counter = 0;
    bool operator==(const DiagramGraph&) const = default;
};

// An element hanging at one end only, listed below the diagram.
struct FloatingBranch {
    std::string terminal;  // the end that was still joined
    double width = 0.0;
    double height = 0.0;
    bool operator==(const FloatingBranch&) const = default;
};
