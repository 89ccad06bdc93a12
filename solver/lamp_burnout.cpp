#include "solver/lamp_burnout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "solver/input_values.h"
#include "solver/overload.h"

namespace {

// A burn whose lamp carried nearly all the current between its ends (the rest of the circuit
// joins them through far more resistance) would make the update lose precision; the circuit
// is solved afresh instead. A lamp that is the only link between two parts has 0.
constexpr double kLeastRemainingShare = 1e-3;
// Lamps are computed unless their bound stays this far (relative) below the leading overload:
// wider than the tie of overload.h, so a lamp left out can neither lead nor tie with the lead.
constexpr double kBoundMargin = 1e-8;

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

LampBurnout::LampBurnout(const std::vector<Component>& components, const Evaluation& ev, BurnoutPacing pacing) : pacing_(pacing) {
    lamp_of_.assign(components.size(), -1);
    if (!ev.solution.ok || !ev.circuit.shorted_supplies.empty() || parts_follow_solution(components, ev.circuit)) return;
    if (!system_.build(ev.circuit.netlist, ev.solution.piece)) return;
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
    }
    following_ = refresh(true);
}

double LampBurnout::volts_now(const Lamp& lamp) {
    return system_.row_voltage(lamp.first_row) - system_.row_voltage(lamp.second_row) + lamp.fixed;
}

bool LampBurnout::refresh(bool refactorise) {
    // The factor as the updates left it solves for every voltage, unless their rounding may
    // have grown (or the solve's residual shows it): then it is factorised afresh.
    if (refactorise || !system_.solve_emfs(rows_)) {
        if (!system_.factorise()) return false;
        rounding_ = 0.0;
    }
    order_.clear();
    least_rating_ = std::numeric_limits<double>::infinity();
    for (size_t q = 0; q < lamps_.size(); ++q) {
        Lamp& lamp = lamps_[q];
        if (lamp.burnt) continue;
        lamp.volts_then = volts_now(lamp);
        order_.emplace_back(std::fabs(lamp.volts_then) / lamp.rated, static_cast<int>(q));
        least_rating_ = std::min(least_rating_, lamp.rated);
    }
    sorted_ = first_ = 0;
    drift_ = 0.0;
    scanned_ = 0;
    work_from_ = system_.factor_work();
    full_solve_cost_ = pacing_.full_solve_weight * (system_.factor_entries() + static_cast<std::int64_t>(lamps_.size()));
    return true;
}

bool LampBurnout::burn(int component) {
    const int q = lamp_of_[static_cast<size_t>(component)];
    if (!following_ || q < 0) return following_ = false;
    Lamp& lamp = lamps_[static_cast<size_t>(q)];
    lamp.burnt = true;
    if (lamp.stamp < 0) return true;
    const double g = system_.conductance(lamp.stamp);
    const double response = system_.response(lamp.stamp);
    const double share = 1.0 - g * response;
    if (!(share >= kLeastRemainingShare)) return following_ = false;
    // Its loss drives g·v / share through the lamp's place into the rest of the circuit, which
    // moves no voltage further than response times that.
    drift_ += std::fabs(g * volts_now(lamp) / share) * response;
    rounding_ += 1.0 / share;
    system_.remove(lamp.stamp);
    return true;
}

int LampBurnout::next_to_burn() {
    if (!following_) return -1;
    const std::int64_t work = system_.factor_work() - work_from_ + scanned_;
    const bool worn = rounding_ > pacing_.most_rounding;
    if ((worn || work > full_solve_cost_) && !refresh(worn)) {
        following_ = false;
        return -1;
    }
    // Lamps in order of their overload at the last full solve: the scan stops at the first
    // whose bound (that ratio plus the drift over the least rating) stays below the lead.
    const auto higher = [](const auto& a, const auto& b) { return a.first > b.first; };
    candidates_.clear();
    double lead = 0.0;
    for (size_t k = first_; k < order_.size(); ++k) {
        if (k == sorted_) {
            sorted_ = std::min(order_.size(), sorted_ + std::max<size_t>({pacing_.first_sorted, sorted_, 1}));
            const auto from = order_.begin() + static_cast<std::ptrdiff_t>(k), to = order_.begin() + static_cast<std::ptrdiff_t>(sorted_);
            std::nth_element(from, to, order_.end(), higher);
            std::sort(from, to, higher);
        }
        const auto [ratio, q] = order_[k];
        const Lamp& lamp = lamps_[static_cast<size_t>(q)];
        if (lamp.burnt) {
            if (k == first_) ++first_;
            continue;
        }
        // Below 1.2 no lamp is overloaded.
        const double limit = lead > 0.0 ? lead * (1.0 - kBoundMargin) : 1.2;
        if (ratio + drift_ / least_rating_ < limit) break;
        ++scanned_;
        if ((std::fabs(lamp.volts_then) + drift_) / lamp.rated < limit) continue;
        const double volts = volts_now(lamp);
        candidates_.emplace_back(q, volts);
        if (OverloadPick::overloaded(volts, lamp.rated)) lead = std::max(lead, std::fabs(volts) / lamp.rated);
    }
    // The pick goes in list order, as the tie rule asks.
    std::sort(candidates_.begin(), candidates_.end());
    OverloadPick pick;
    for (const auto& [q, volts] : candidates_) pick.consider(lamps_[static_cast<size_t>(q)].component, volts, lamps_[static_cast<size_t>(q)].rated);
    return pick.lamp();
}

double LampBurnout::lamp_voltage(int component) {
    const int q = component >= 0 && component < static_cast<int>(lamp_of_.size()) ? lamp_of_[static_cast<size_t>(component)] : -1;
    if (q < 0 || !following_) return std::numeric_limits<double>::quiet_NaN();
    return volts_now(lamps_[static_cast<size_t>(q)]);
}
