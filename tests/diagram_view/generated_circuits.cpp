/*
 * Builds random circuits for the diagram tests. make() puts a supply between two nodes and splits
 * a part budget recursively into series and parallel branches between them. It may add a hanging
 * part and a bridging part, then joins each node's terminals with a chain of wires. Nodes are only
 * lists of terminal names in nodes_, and every random choice draws on the caller's mt19937, so one
 * seed gives one circuit. diagram_seed lets an environment variable choose that seed.
 */
#include "generated_circuits.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

struct PartKind {
    const char* kind;
    const char* id_word;
    const char* letters;
    int states;  // the state is drawn from 0 … states − 1
};

const PartKind kTwoEnded[] = {
    {"电灯", "电灯", "L", 1},     {"电阻", "电阻", "R", 1},     {"开关", "开关", "S", 2},
    {"电铃", "电铃", "HA", 1},    {"电动机", "电动机", "M", 1}, {"流表双", "电流表", "A", 1},
    {"压表双", "电压表", "V", 1}, {"二极管", "二极管", "D", 1}, {"电阻箱", "电阻箱", "R", 1},
};
// Four states, drawn as 0 to 3.
const PartKind kDoubleThrow = {"双掷", "双掷开关", "S", 4};
const PartKind kRheostat = {"变阻器", "变阻器", "R", 1};

class CircuitMaker {
public:
    explicit CircuitMaker(std::mt19937& random) : random_(random) {}

    GeneratedCircuit make(int parts) {
        const int plus = node(), minus = node();
        const std::string supply = add({"电源", "电源", "E", 1});
        attach(plus, supply + "∧");
        attach(minus, supply + "∨");
        // At least 1, so even parts 1 gives one part beside the supply.
        int budget = std::max(1, parts - 1);
        // A part hanging from one node, or one bridging two nodes, is added after the rest.
        const bool hanging = budget > 2 && chance(0.15), bridging = budget > 3 && chance(0.15);
        budget -= int(hanging) + int(bridging);
        branch(plus, minus, budget);
        // A -1 end is skipped by attach. A fresh node holds only this terminal, so wire_up gives
        // it no wire; either way the part hangs by one end.
        if (hanging) two_ended(any_node(), chance(0.5) ? node() : -1);
        if (bridging) two_ended(any_node(), any_node());
        wire_up();
        // out_ is moved out, so one CircuitMaker makes one circuit; generate_circuit builds a new
        // one per call.
        return std::move(out_);
    }

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    int node() {
        nodes_.emplace_back();
        return static_cast<int>(nodes_.size()) - 1;
    }
    int any_node() { return pick(0, static_cast<int>(nodes_.size()) - 1); }
    void attach(int at, const std::string& terminal) {
        if (at >= 0) nodes_[static_cast<size_t>(at)].push_back(terminal);
    }

    std::string add(const PartKind& k) {
        Component c;
        // Identifiers count per word, labels per letters. 电阻, 电阻箱 and 变阻器 all use R, so their
        // labels run R1, R2, R3 across kinds while each kind's identifiers start at 1.
        c.id_name = std::string(k.id_word) + std::to_string(++numbers_[k.id_word]);
        c.display_name = std::string(k.letters) + std::to_string(++labels_[k.letters]);
        c.name_is_single_byte = 1;
        c.kind = k.kind;
        // Kinds with one state always get state 0.
        c.state = pick(0, k.states - 1);
        out_.components.push_back(c);
        return c.id_name;
    }

    void two_ended(int a, int b) {
        const std::string id = add(kTwoEnded[pick(0, static_cast<int>(std::size(kTwoEnded)) - 1)]);
        // Random orientation, so either end may face a.
        if (chance(0.5)) std::swap(a, b);
        attach(a, id + "∧");
        attach(b, id + "∨");
    }

    // Two of its terminals between a and b; the others to some node now and then.
    void three_terminal(int a, int b) {
        const bool rheostat = chance(0.4);
        // A rheostat has four ends, a double-throw switch three; after the shuffle, the first two
        // go to a and b.
        std::vector<std::string> marks = rheostat ? std::vector<std::string>{"左∧", "左∨", "右∧", "右∨"}
                                                  : std::vector<std::string>{"左∧", "左∨", "右∨"};
        const std::string id = add(rheostat ? kRheostat : kDoubleThrow);
        std::shuffle(marks.begin(), marks.end(), random_);
        attach(a, id + marks[0]);
        attach(b, id + marks[1]);
        for (size_t k = 2; k < marks.size(); ++k)
            if (chance(0.6)) attach(any_node(), id + marks[k]);
    }

    void branch(int a, int b, int budget) {
        if (budget <= 1) {
            if (chance(0.2)) three_terminal(a, b);
            else two_ended(a, b);
            return;
        }
        // Both halves get at least 1; budget 5 with first 2 gives 2 and 3.
        const int first = pick(1, budget - 1);
        // 55 percent series through a new middle node, otherwise two parallel branches between the
        // same nodes.
        if (chance(0.55)) {
            const int m = node();
            branch(a, m, first);
            branch(m, b, budget - first);
        } else {
            branch(a, b, first);
            branch(a, b, budget - first);
        }
    }

    // Each node's terminals joined by a chain of wires in a random order.
    void wire_up() {
        int id = 0;
        // A node with n terminals gets n − 1 wires, so a node with one terminal gets none.
        for (std::vector<std::string>& terminals : nodes_) {
            std::shuffle(terminals.begin(), terminals.end(), random_);
            for (size_t k = 1; k < terminals.size(); ++k) {
                Wire w;
                w.wire_id = ++id;
                // Every wire gets the same two points; only its terminals join the circuit.
                w.points = {{10, 10}, {20, 20}};
                w.from_terminal = terminals[k - 1];
                w.to_terminal = terminals[k];
                out_.wires.push_back(w);
            }
        }
    }

    std::mt19937& random_;
    GeneratedCircuit out_;
    std::vector<std::vector<std::string>> nodes_;
    std::map<std::string, int> numbers_;  // running numbers by identifier word
    std::map<std::string, int> labels_;   // label numbers by letters, so no two parts share a label
};

}  // namespace

GeneratedCircuit generate_circuit(std::mt19937& random, int parts) { return CircuitMaker(random).make(parts); }

std::uint32_t diagram_seed(std::uint32_t fallback) {
    const char* text = std::getenv("EL_DIAGRAM_SEED");
    // An unset or empty variable gives the fallback.
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const unsigned long v = std::strtoul(text, &end, 10);
    // Any text left after the decimal digits gives the fallback.
    return end && *end == '\0' ? static_cast<std::uint32_t>(v) : fallback;
}
