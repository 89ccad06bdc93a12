#pragma once
// Lamps burning out one after another, followed without building or solving the circuit
// afresh after each burn: a burnt lamp only loses its resistor. The equations are factorised
// once for a batch of the most overloaded lamps, together with the response to a unit current
// through the place of each of them. The burn of one of them is a rank-one change
// (Sherman–Morrison), worked out among the batch alone. The other lamps are held to a bound
// on how far their voltages can have moved since (no lamp sees more than the batch lamp's own
// response, as voltages in a resistor network lie between those where the current enters and
// leaves); only when that bound does not rule them out are they computed.
#include <utility>
#include <vector>

#include "model/records.h"
#include "solver/evaluation.h"
#include "solver/merged_conductances.h"
#include "solver/overload.h"

class LampBurnout {
public:
    // Starts from a solved circuit. Circuits whose parts change with the solution (diodes, a
    // temperature lamp) or with a piece that could not be solved are not followed.
    LampBurnout(const std::vector<Component>& components, const Evaluation& ev);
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
        int slot = -1;       // its place in the batch while it is there
        bool burnt = false;
    };

    bool fresh();
    bool refactor();
    void choose_batch();
    double volts_now(const Lamp& lamp, Eigen::Index q) const;
    OverloadPick pick_in_batch() const;
    // The pick among the batch and the lamps outside it that `drift` (the bound on how far
    // their voltages moved) could have brought to the batch's pick.
    int pick_with_others(const OverloadPick& in_batch, double drift);

    MergedConductances system_;
    std::vector<Lamp> lamps_;
    std::vector<int> lamp_of_;  // per component, or -1
    bool following_ = false;
    bool stale_ = true;               // the batch must be solved afresh before use
    bool removed_unchecked_ = false;  // a resistor went without a rank-one update
    // The voltages now are base_ plus the responses in x_ (per batch slot) times shift_.
    Eigen::VectorXd base_;
    MergedConductances::Block x_;
    Eigen::VectorXd shift_;
    bool shifted_ = false;  // a burn moved the voltages since the factorisation
    std::vector<int> batch_;        // lamps, in list order; slot = place here
    std::vector<int> batch_stamps_;  // their places in the matrix
    std::vector<char> in_circuit_;  // per slot: not yet burnt
    Eigen::MatrixXd combination_;   // per slot: its response now, in x_'s columns
    Eigen::MatrixXd at_batch_;      // that response across each batch lamp
    Eigen::VectorXd batch_volts_;   // per slot: voltage now
    Eigen::VectorXd own_response_;  // per slot: x_'s column across its own lamp
    // Outside the batch: the largest overload ratio at the factorisation and the smallest rating.
    double others_peak_ = 0.0;
    double others_least_rating_ = 0.0;
    // Their ratio then and index; the first sorted_others_ highest first, the rest below them.
    std::vector<std::pair<double, int>> others_;
    size_t sorted_others_ = 0;
    std::vector<int> scan_;                       // lamps whose voltage a pick computes
};
