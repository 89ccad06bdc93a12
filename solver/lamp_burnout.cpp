#include "solver/lamp_burnout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "solver/input_values.h"
#include "solver/overload.h"

namespace {

// A burn whose lamp carried nearly all the current between its ends (the rest of the circuit
// joins them through far more resistance) would make the rank-one update lose precision; the
// circuit is solved afresh instead. A lamp that is the only link between two parts has 0.
constexpr double kLeastRemainingShare = 1e-3;
// Lamps outside the batch are computed unless their bound stays this far (relative) below.
constexpr double kBoundMargin = 1e-8;
// How many of the lamps outside the batch are kept in order of their overload.
constexpr size_t kSortedOthers = 64;

// Circuits whose parts change with the solution are solved afresh after each burn.
bool parts_follow_solution(const std::vector<Component>& components, const BuiltCircuit& circuit) {
    for (const BuiltElement& e : circuit.elements) {
        if (e.role == ElementRole::Diode) return true;
        if (e.role == ElementRole::Lamp && e.form == BuiltForm::Resistor &&
            components[static_cast<size_t>(e.component)].kind == "温变电灯")
            return true;
    }
    return false;
}

}  // namespace

LampBurnout::LampBurnout(const std::vector<Component>& components, const Evaluation& ev) {
    lamp_of_.assign(components.size(), -1);
    if (!ev.solution.ok || !ev.circuit.shorted_supplies.empty() || parts_follow_solution(components, ev.circuit)) return;
    if (!system_.build(ev.circuit.netlist, ev.solution.piece)) return;
    std::vector<double> volts;
    for (const BuiltElement& e : ev.circuit.elements) {
        if (e.role != ElementRole::Lamp) continue;
        const double rated = components[static_cast<size_t>(e.component)].rated_voltage_or_range;
        const int a = e.first_net, b = e.second_net;
        // Lamps that can never see a voltage never burn.
        if (!usable_rating(rated) || a < 0 || b < 0 || a == b) continue;
        if (ev.solution.piece[static_cast<size_t>(a)] != ev.solution.piece[static_cast<size_t>(b)]) continue;
        Lamp lamp;
        lamp.component = e.component;
        lamp.rated = rated;
        if (e.form == BuiltForm::Resistor && e.index >= 0) lamp.stamp = system_.stamp_of(e.index);
        lamp.first_row = system_.row(a);
        lamp.second_row = system_.row(b);
        lamp.fixed = system_.offset(a) - system_.offset(b);
        lamp_of_[static_cast<size_t>(e.component)] = static_cast<int>(lamps_.size());
        lamps_.push_back(lamp);
        volts.push_back(element_voltage(ev, e));
    }
    base_ = Eigen::Map<Eigen::VectorXd>(volts.data(), static_cast<Eigen::Index>(volts.size()));
    following_ = true;
}

double LampBurnout::volts_now(const Lamp& lamp, Eigen::Index q) const {
    if (!shifted_) return base_(q);
    const Eigen::Index slots = shift_.size();
    return base_(q) + (x_.row(lamp.first_row).head(slots) - x_.row(lamp.second_row).head(slots)).dot(shift_.transpose());
}

void LampBurnout::choose_batch() {
    // The lamps most overloaded now are the likeliest to burn next.
    for (int q : batch_) lamps_[static_cast<size_t>(q)].slot = -1;
    std::vector<std::pair<double, int>> candidates;
    for (size_t q = 0; q < lamps_.size(); ++q)
        if (!lamps_[q].burnt && lamps_[q].stamp >= 0)
            candidates.emplace_back(std::fabs(base_(static_cast<Eigen::Index>(q))) / lamps_[q].rated, static_cast<int>(q));
    const auto size = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(candidates.size()), MergedConductances::kColumns);
    std::nth_element(candidates.begin(), candidates.begin() + size, candidates.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    batch_.clear();
    for (std::ptrdiff_t k = 0; k < size; ++k) batch_.push_back(candidates[static_cast<size_t>(k)].second);
    std::sort(batch_.begin(), batch_.end());
    // Column `slot` carries a unit current through the place of the slot's lamp.
    batch_stamps_.clear();
    for (size_t slot = 0; slot < batch_.size(); ++slot) {
        Lamp& lamp = lamps_[static_cast<size_t>(batch_[slot])];
        lamp.slot = static_cast<int>(slot);
        batch_stamps_.push_back(lamp.stamp);
    }
}

bool LampBurnout::refactor() {
    if (removed_unchecked_ && !system_.keeps_pieces()) return false;
    removed_unchecked_ = false;
    Eigen::VectorXd rows;
    if (!system_.factorise() || !system_.solve_emfs(rows)) return false;
    for (size_t q = 0; q < lamps_.size(); ++q) {
        const Lamp& lamp = lamps_[q];
        base_(static_cast<Eigen::Index>(q)) = rows(lamp.first_row) - rows(lamp.second_row) + lamp.fixed;
    }
    choose_batch();
    system_.solve_units(x_, batch_stamps_);

    const auto slots = static_cast<Eigen::Index>(batch_.size());
    shift_ = Eigen::VectorXd::Zero(slots);
    shifted_ = false;
    combination_ = Eigen::MatrixXd::Identity(slots, slots);
    at_batch_.resize(slots, slots);
    batch_volts_.resize(slots);
    for (Eigen::Index slot = 0; slot < slots; ++slot) {
        const Lamp& lamp = lamps_[static_cast<size_t>(batch_[static_cast<size_t>(slot)])];
        at_batch_.row(slot) = x_.row(lamp.first_row).head(slots) - x_.row(lamp.second_row).head(slots);
        batch_volts_(slot) = base_(batch_[static_cast<size_t>(slot)]);
    }
    own_response_ = at_batch_.diagonal();
    in_circuit_.assign(static_cast<size_t>(slots), 1);
    others_.clear();
    others_least_rating_ = std::numeric_limits<double>::infinity();
    for (size_t q = 0; q < lamps_.size(); ++q) {
        const Lamp& lamp = lamps_[q];
        if (lamp.burnt || lamp.slot >= 0) continue;
        others_.emplace_back(std::fabs(base_(static_cast<Eigen::Index>(q))) / lamp.rated, static_cast<int>(q));
        others_least_rating_ = std::min(others_least_rating_, lamp.rated);
    }
    // Only the head is sorted: the bound rarely reaches further down.
    const auto higher = [](const auto& a, const auto& b) { return a.first > b.first; };
    sorted_others_ = std::min(others_.size(), kSortedOthers);
    std::nth_element(others_.begin(), others_.begin() + static_cast<std::ptrdiff_t>(sorted_others_), others_.end(), higher);
    std::sort(others_.begin(), others_.begin() + static_cast<std::ptrdiff_t>(sorted_others_), higher);
    others_peak_ = others_.empty() ? 0.0 : others_.front().first;
    stale_ = false;
    return true;
}

bool LampBurnout::burn(int component) {
    const int q = lamp_of_[static_cast<size_t>(component)];
    if (!following_ || q < 0) return following_ = false;
    Lamp& lamp = lamps_[static_cast<size_t>(q)];
    lamp.burnt = true;
    if (lamp.stamp < 0) return true;
    system_.remove(lamp.stamp);
    if (stale_ || lamp.slot < 0) {
        removed_unchecked_ = stale_ = true;
        return true;
    }
    // Taking conductance g out between the lamp's ends moves every voltage by g·v/δ times the
    // response to a unit current there, δ = 1 − g·(that response across the lamp itself); the
    // responses of the other batch lamps move likewise.
    const Eigen::Index j = lamp.slot;
    const double g = system_.conductance(lamp.stamp);
    const double share = 1.0 - g * at_batch_(j, j);
    if (!(share >= kLeastRemainingShare)) return following_ = false;
    const double amps = g * batch_volts_(j) / share;
    shift_ += amps * combination_.col(j);
    shifted_ = true;
    batch_volts_ += amps * at_batch_.col(j);
    in_circuit_[static_cast<size_t>(j)] = 0;
    for (Eigen::Index k = 0; k < at_batch_.cols(); ++k) {
        if (!in_circuit_[static_cast<size_t>(k)]) continue;
        const double factor = g * at_batch_(j, k) / share;
        combination_.col(k) += factor * combination_.col(j);
        at_batch_.col(k) += factor * at_batch_.col(j);
    }
    return true;
}

bool LampBurnout::fresh() {
    if (following_ && stale_ && !refactor()) following_ = false;
    return following_;
}

OverloadPick LampBurnout::pick_in_batch() const {
    OverloadPick pick;
    for (size_t slot = 0; slot < batch_.size(); ++slot)
        if (in_circuit_[slot]) {
            const Lamp& lamp = lamps_[static_cast<size_t>(batch_[slot])];
            pick.consider(lamp.component, batch_volts_(static_cast<Eigen::Index>(slot)), lamp.rated);
        }
    return pick;
}

int LampBurnout::pick_with_others(const OverloadPick& in_batch, double drift) {
    // Only the lamps outside the batch whose own bound reaches the limit are computed. The head
    // of the list is in order of the ratio each had at the factorisation, so the scan stops at
    // the first lamp there that the bound rules out.
    const double limit = in_batch.lamp() >= 0 ? in_batch.ratio() * (1.0 - kBoundMargin) : 1.2;
    scan_.clear();
    for (size_t k = 0; k < others_.size(); ++k) {
        const auto [ratio, q] = others_[k];
        if (ratio + drift / others_least_rating_ < limit) {
            if (k < sorted_others_) break;
            continue;
        }
        const Lamp& lamp = lamps_[static_cast<size_t>(q)];
        if (!lamp.burnt && (std::fabs(base_(q)) + drift) / lamp.rated >= limit) scan_.push_back(q);
    }
    if (scan_.empty()) return in_batch.lamp();
    for (int q : batch_)
        if (!lamps_[static_cast<size_t>(q)].burnt) scan_.push_back(q);
    // The pick goes in list order, as the tie rule asks.
    std::sort(scan_.begin(), scan_.end());
    OverloadPick pick;
    for (int q : scan_) {
        const Lamp& lamp = lamps_[static_cast<size_t>(q)];
        const double volts = lamp.slot >= 0 ? batch_volts_(lamp.slot) : volts_now(lamp, q);
        pick.consider(lamp.component, volts, lamp.rated);
    }
    return pick.lamp();
}

int LampBurnout::next_to_burn() {
    if (!fresh()) return -1;
    OverloadPick pick = pick_in_batch();
    // Every lamp outside the batch stays below the bound; below 1.2 none is overloaded.
    double drift = own_response_.dot(shift_.cwiseAbs());
    const double bound = others_peak_ + drift / others_least_rating_;
    const double limit = pick.lamp() >= 0 ? pick.ratio() * (1.0 - kBoundMargin) : 1.2;
    if (bound < limit) return pick.lamp();
    // Once the batch is used up, a fresh factorisation gives every voltage and the next batch.
    if (pick.lamp() < 0 && std::find(in_circuit_.begin(), in_circuit_.end(), 1) == in_circuit_.end()) {
        if (!refactor()) {
            following_ = false;
            return -1;
        }
        pick = pick_in_batch();
        drift = 0.0;
    }
    return pick_with_others(pick, drift);
}

double LampBurnout::lamp_voltage(int component) {
    const int q = component >= 0 && component < static_cast<int>(lamp_of_.size()) ? lamp_of_[static_cast<size_t>(component)] : -1;
    if (q < 0 || !fresh()) return std::numeric_limits<double>::quiet_NaN();
    return volts_now(lamps_[static_cast<size_t>(q)], q);
}
