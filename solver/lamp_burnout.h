#pragma once
// Lamps burning out one after another, followed without building or solving the circuit
// afresh after each burn: a burnt lamp only loses its resistor. The equations are factorised
// once; each burn changes the factor in place (a rank-one change along the lamp's way up a
// shallow elimination tree), so a burn and the voltage of any one lamp cost about the depth of
// that tree, not the size of the circuit. Which lamp burns next is found without computing
// every lamp: each burn moves no voltage further than it moves the one across the burnt lamp
// itself (voltages in a resistor network lie between those where a current enters and leaves),
// so a lamp whose voltage at the last full solve plus all those moves stays below the leading
// overload cannot be next. When the lamps that bound leaves open have cost about as much as a
// full solve, the factor as it stands is solved for every voltage; once the updates may have
// gathered rounding error, the circuit is factorised afresh.
#include <cstdint>
#include <utility>
#include <vector>

#include "model/records.h"
#include "solver/evaluation.h"
#include "solver/merged_conductances.h"

// When a run of burns is solved in full or factorised afresh, and how much of the lamp list is
// sorted at first; tests move them to reach each boundary often.
struct BurnoutPacing {
    // A full solve costs about this many times the factor's entries (and the lamps) in the
    // single updates, voltages and list entries it saves.
    std::int64_t full_solve_weight = 4;
    // Updates are followed by a fresh factorisation before their rounding could reach about
    // 1e-16 times this (each one's 1 / remaining share is the most it can magnify the error
    // it adds).
    double most_rounding = 1e4;
    // The sorted head of the list doubles when a pick reaches its end.
    size_t first_sorted = 64;
};

class LampBurnout {
public:
    // Starts from a solved circuit. Circuits whose parts change with the solution (diodes, a
    // temperature lamp) or with a piece that could not be solved are not followed.
    LampBurnout(const std::vector<Component>& components, const Evaluation& ev, BurnoutPacing pacing = {});
    bool following() const { return following_; }
    // Takes a lamp out. False when its loss cannot be followed here (it cuts a piece in two,
    // or the update would lose precision): the circuit must then be solved afresh.
    bool burn(int component);
    // The lamp that burns next (the rule of worst_overloaded_lamp), or -1; also -1 once the
    // circuit can no longer be followed.
    int next_to_burn();
    // Voltage across a lamp that can burn, from its first terminal; NaN for any other part.
    double lamp_voltage(int component);

private:
    struct Lamp {
        int component = 0;
        double rated = 0.0;
        int stamp = -1;  // -1 when its loss changes no voltage
        int first_row = 0;
        int second_row = 0;
        double fixed = 0.0;  // EMF part of its voltage
        double volts_then = 0.0;  // at the last full solve
        bool burnt = false;
    };

    bool refresh(bool refactorise);
    double volts_now(const Lamp& lamp);

    BurnoutPacing pacing_;
    MergedConductances system_;
    std::vector<Lamp> lamps_;
    std::vector<int> lamp_of_;  // per component, or -1
    bool following_ = false;
    // Since the last full solve: how far any voltage can have moved, and the work spent,
    // against a full solve's; since the last factorisation, the rounding the updates may have
    // added (Σ 1 / remaining share).
    double drift_ = 0.0;
    double rounding_ = 0.0;
    std::int64_t work_from_ = 0;
    std::int64_t scanned_ = 0;
    std::int64_t full_solve_cost_ = 0;
    // Lamps not burnt at the last full solve: their overload ratio then and index, the first
    // sorted_ highest first, the rest below them; the first first_ of those have burnt since.
    std::vector<std::pair<double, int>> order_;
    size_t sorted_ = 0;
    size_t first_ = 0;
    double least_rating_ = 0.0;  // among them
    std::vector<std::pair<int, double>> candidates_;  // lamp and voltage now
    Eigen::VectorXd rows_;
};
