// Lamps that burn out one after another, followed on the circuit built once, against a fresh
// build and solve after every burn: the same voltages, the same lamp burning next, and the same
// readings at the end; also with the full solves, fresh factorisations and the sorting of the lamp list
// paced to fall at every possible place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "circuit_fixture.h"
#include "model/kinds.h"
#include "solver/circuit_analysis.h"
#include "solver/evaluation.h"
#include "solver/lamp_burnout.h"
#include "solver/overload.h"
#include "solver/status_texts.h"

namespace {

Component named_supply(const std::string& id, double emf, double inner) {
    Component c = supply(emf, inner);
    c.id_name = c.display_name = id;
    return c;
}

Component post(const std::string& id) { return make_part("接线柱").id(id).label(id).build(); }

// Lamps on the edges of a square of posts, fed across two opposite sides: which lamp burns next
// keeps moving about, so the lamps likeliest to burn are often guessed wrong.
Experiment lamp_grid(int size) {
    Experiment e;
    e.add(supply(40.0, 0.5));
    auto at = [&](int r, int c) { return "接线柱" + std::to_string(r * size + c + 1); };
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) e.add(post(at(r, c)));
    int n = 0;
    // Each lamp has a resistor beside it, so burns never cut the square apart.
    auto lamp_between = [&](const std::string& a, const std::string& b) {
        ++n;
        const std::string id = "电灯" + std::to_string(n), shunt = "电阻" + std::to_string(n);
        e.add(lamp(id, 20.0 + 7.0 * (n % 5), 1.0 + 0.5 * (n % 4))).add(resistor(shunt, 150.0));
        e.wire(a + "∧", id + "∧").wire(id + "∨", b + "∧").wire(a + "∧", shunt + "∧").wire(shunt + "∨", b + "∧");
    };
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) {
            if (c + 1 < size) lamp_between(at(r, c), at(r, c + 1));
            if (r + 1 < size) lamp_between(at(r, c), at(r + 1, c));
        }
    for (int r = 0; r < size; ++r) e.wire("电源1∧", at(r, 0) + "∧").wire("电源1∨", at(r, size - 1) + "∧");
    return e;
}

// Two supplies in series, one ideal, and an ideal ammeter feeding a bank of lamps; one lamp
// straight across the ideal supply (its voltage is fixed) and one that is an open gap.
Experiment sources_and_bank() {
    Experiment e;
    e.add(named_supply("电源1", 6.0, 0.0)).add(named_supply("电源2", 4.5, 0.3)).add(ammeter("理想电流表1"));
    e.wire("电源1∨", "电源2∧").wire("电源1∧", "理想电流表1∧");
    for (int k = 1; k <= 6; ++k) {
        const std::string id = "电灯" + std::to_string(k);
        e.add(lamp(id, 10.0 * k, 5.5 + 0.5 * k));
        e.wire("理想电流表1∨", id + "∧").wire(id + "∨", "电源2∨");
    }
    e.add(lamp("电灯7", 10.0, 4.0)).wire("电源1∧", "电灯7∧").wire("电灯7∨", "电源1∨");
    e.add(lamp("电灯8", 1e13, 5.0)).wire("电源1∧", "电灯8∧").wire("电灯8∨", "电源2∨");
    return e;
}

// Two circuits side by side on one area, each with its own supply.
Experiment two_pieces() {
    Experiment e;
    e.add(named_supply("电源1", 12.0, 1.0)).add(named_supply("电源2", 9.0, 0.5));
    for (int k = 1; k <= 8; ++k) {
        const std::string id = "电灯" + std::to_string(k);
        const std::string source = k <= 4 ? "电源1" : "电源2";
        e.add(lamp(id, 15.0 + 5.0 * k, 4.0 + 0.25 * k));
        e.wire(source + "∧", id + "∧").wire(id + "∨", source + "∨");
    }
    return e;
}

// Two equal branches side by side: their lamps are equally overloaded, and the first listed burns.
Experiment equal_branches() {
    Experiment e;
    e.add(supply(12.0, 1.0)).add(lamp("电灯3", 30.0, 8.0));
    e.wire("电源1∧", "电灯3∧").wire("电灯3∨", "电源1∨");
    for (int k = 1; k <= 2; ++k) {
        const std::string r = "电阻" + std::to_string(k), l = "电灯" + std::to_string(k);
        e.add(resistor(r, 2.0)).add(lamp(l, 20.0, 6.0));
        e.wire("电源1∧", r + "∧").wire(r + "∨", l + "∧").wire(l + "∨", "电源1∨");
    }
    return e;
}

// Equal lamps behind equal resistances made up differently (3 Ω whole, 1 + 2 Ω, 1 + 1 + 1 Ω),
// listed out of step with those makeups: every round they tie, with voltages that differ only
// by rounding, and the first listed of the highest burns.
Experiment rounded_ties() {
    Experiment e;
    e.add(supply(24.0, 0.4));
    const std::vector<std::vector<double>> makeups = {{3.0}, {1.0, 2.0}, {1.0, 1.0, 1.0}, {2.0, 1.0}};
    int resistors = 0;
    for (int k = 1; k <= 9; ++k) {
        const std::string id = "电灯" + std::to_string(k);
        e.add(lamp(id, 30.0, 3.0));
        std::string from = "电源1∧";
        for (double ohms : makeups[static_cast<size_t>(k * 7 % 4)]) {
            const std::string r = "电阻" + std::to_string(++resistors);
            e.add(resistor(r, ohms)).wire(from, r + "∧");
            from = r + "∨";
        }
        e.wire(from, id + "∧").wire(id + "∨", "电源1∨");
    }
    return e;
}

// Lamps straight across an ideal 6 V supply, so that each sees exactly 6 V, rated so that their
// overloads lie the given fractions (relative) above the first's.
Experiment overloads_apart(const std::vector<double>& above_first) {
    Experiment e;
    e.add(supply(6.0));
    for (size_t k = 0; k < above_first.size(); ++k) {
        const std::string id = "电灯" + std::to_string(k + 1);
        e.add(lamp(id, 10.0, 4.0 / (1.0 + above_first[k]))).wire("电源1∧", id + "∧").wire(id + "∨", "电源1∨");
    }
    return e;
}

// Lamps fed through a resistance far above their own: when the last one goes, its place held
// nearly all the conductance between its ends, which a rank-one update cannot follow precisely.
Experiment high_voltage_feed() {
    Experiment e;
    e.add(supply(2000.0, 0.0)).add(resistor("电阻1", 1e5)).add(lamp("电灯1", 10.0, 0.05)).add(lamp("电灯2", 10.0, 0.07));
    e.wire("电源1∧", "电阻1∧").wire("电阻1∨", "电灯1∧").wire("电阻1∨", "电灯2∧");
    e.wire("电灯1∨", "电源1∨").wire("电灯2∨", "电源1∨");
    return e;
}

struct Case {
    std::string name;
    Experiment experiment;
    int burns;     // in all
    bool followed;  // every burn after the first is followed without solving afresh
};

std::vector<Case> cases() {
    return {
        {"ladder", burning_ladder(75), 75, true},
        {"grid", lamp_grid(8), 42, true},
        {"sources and bank", sources_and_bank(), 8, true},
        {"two pieces", two_pieces(), 8, true},
        {"equal branches", equal_branches(), 3, true},
        {"rounded ties", rounded_ties(), 9, true},
        {"a chain of near ties", overloads_apart({0.0, 0.8e-9, 1.6e-9}), 3, true},
        {"high-voltage feed", high_voltage_feed(), 2, false},
    };
}

struct Paced {
    std::string name;
    BurnoutPacing pacing;
};

std::vector<Paced> pacings() {
    constexpr std::int64_t kNever = std::int64_t{1} << 40;
    return {
        {"as shipped", {}},
        {"a full solve before every pick", {0, 1e4, 64}},
        {"one factorisation, list sorted a lamp at a time", {kNever, 1e300, 1}},
        {"factorised afresh once the rounding passes 3", {kNever, 3.0, 2}},
    };
}

Evaluation solve_afresh(std::vector<Component>& parts, const std::vector<Wire>& wires) {
    CircuitSetup setup;
    setup.diode_on.assign(parts.size(), 0);
    setup.lamp_resistance.assign(parts.size(), 0.0);
    return evaluate_circuit(parts, wire_terminals(parts, wires), setup);
}

// The lamps in the order they burn when the circuit is built and solved afresh after each burn.
std::vector<int> burn_afresh(std::vector<Component>& parts, const std::vector<Wire>& wires) {
    std::vector<int> order;
    for (int lamp; (lamp = worst_overloaded_lamp(parts, solve_afresh(parts, wires))) >= 0;) {
        parts[static_cast<size_t>(lamp)].state = kLampBurnt;
        order.push_back(lamp);
    }
    return order;
}

}  // namespace

TEST(LampBurnout, EveryBurnGivesTheVoltagesAndNextLampOfAFreshSolve) {
    for (const Paced& paced : pacings())
        for (Case& c : cases()) {
            SCOPED_TRACE(paced.name + ": " + c.name);
            std::vector<Component> parts = c.experiment.parts;
            Evaluation ev = solve_afresh(parts, c.experiment.wires);
            int lamp = worst_overloaded_lamp(parts, ev);
            ASSERT_GE(lamp, 0);
            LampBurnout burnout(parts, ev, paced.pacing);
            ASSERT_TRUE(burnout.following());
            int burns = 0;
            bool followed = true;
            while (lamp >= 0) {
                ++burns;
                parts[static_cast<size_t>(lamp)].state = kLampBurnt;
                ev = solve_afresh(parts, c.experiment.wires);
                const int fresh_next = worst_overloaded_lamp(parts, ev);
                if (!burnout.burn(lamp)) {
                    followed = false;
                    lamp = fresh_next;
                    continue;
                }
                ASSERT_EQ(burnout.next_to_burn(), fresh_next) << "after " << burns << " burns";
                for (const BuiltElement& e : ev.circuit.elements) {
                    if (e.role != ElementRole::Lamp) continue;
                    const double fresh = element_voltage(ev, e);
                    const double followed_volts = burnout.lamp_voltage(e.component);
                    if (std::isnan(followed_volts) && fresh == 0.0) continue;  // a lamp that cannot burn
                    EXPECT_NEAR(followed_volts, fresh, 1e-9 * std::max(1.0, std::fabs(fresh)))
                        << "after " << burns << " burns, " << parts[static_cast<size_t>(e.component)].id_name;
                }
                lamp = fresh_next;
            }
            EXPECT_EQ(burns, c.burns);
            EXPECT_EQ(followed, c.followed);
        }
}

TEST(LampBurnout, AnalysisBurnsInTheOrderAndReadsAsAFreshSolve) {
    for (Case& c : cases()) {
        SCOPED_TRACE(c.name);
        std::vector<Component> afresh = c.experiment.parts;
        const std::vector<int> order = burn_afresh(afresh, c.experiment.wires);
        std::string warnings;
        for (int lamp : order)
            warnings += (warnings.empty() ? "" : kWarningSeparator) + burnt_out_warning(afresh[static_cast<size_t>(lamp)].display_name);
        // The burnt lamps' readings come from the circuit without them, as a fresh analysis of
        // that circuit gives them.
        analyse_components(afresh, c.experiment.wires);

        std::vector<Component> parts = c.experiment.parts;
        const AnalysisOutcome out = analyse_components(parts, c.experiment.wires);
        EXPECT_EQ(out.status.substr(0, warnings.size()), warnings);
        ASSERT_EQ(parts.size(), afresh.size());
        for (size_t k = 0; k < parts.size(); ++k) {
            SCOPED_TRACE(parts[k].id_name);
            EXPECT_EQ(parts[k].state, afresh[k].state);
            EXPECT_NEAR(parts[k].voltage, afresh[k].voltage, 1e-9 * std::max(1.0, std::fabs(afresh[k].voltage)));
            EXPECT_NEAR(parts[k].current, afresh[k].current, 1e-9 * std::max(1.0, std::fabs(afresh[k].current)));
            EXPECT_EQ(parts[k].brightness_band, afresh[k].brightness_band);
        }
    }
}

TEST(LampBurnout, EquallyOverloadedLampsBurnInListOrder) {
    Experiment e = equal_branches();
    const AnalysisOutcome out = analyse_components(e.parts, e.wires);
    EXPECT_EQ(out.status, burnt_out_warning("电灯1") + kWarningSeparator + burnt_out_warning("电灯2") + kWarningSeparator +
                              burnt_out_warning("电灯3"));
}

TEST(LampBurnout, TheFirstLampWithinRoundingOfTheLargestOverloadBurns) {
    // Each lamp is measured against the largest overload, not against the one before it: 2 is
    // within 1e-9 of 3 and burns first although 1 is within 1e-9 of 2.
    const struct {
        std::vector<double> above_first;
        std::vector<int> burns;  // lamp numbers, in the order they burn
    } cases[] = {
        {{0.0, 0.8e-9, 1.6e-9}, {2, 3, 1}},
        {{1.6e-9, 0.8e-9, 0.0}, {1, 2, 3}},
        {{0.0, 0.5e-9}, {1, 2}},
        {{0.0, 2e-9}, {2, 1}},
    };
    for (const auto& c : cases) {
        Experiment e = overloads_apart(c.above_first);
        std::string expected;
        for (int k : c.burns) expected += (expected.empty() ? "" : kWarningSeparator) + burnt_out_warning("电灯" + std::to_string(k));
        EXPECT_EQ(analyse_components(e.parts, e.wires).status, expected) << ::testing::PrintToString(c.above_first);
    }
}

TEST(LampBurnout, PartsThatFollowTheSolutionAreLeftToAFreshSolve) {
    // A diode's state and the temperature lamp's resistance depend on the solution.
    Experiment with_diode = burning_ladder(3);
    with_diode.add(make_part("二极管").id("二极管1").label("二极管1").build()).wire("电源1∧", "二极管1∧");
    Experiment with_warm_lamp = burning_ladder(3);
    Component warm = make_part("温变电灯").id("温变电灯1").label("温变电灯1").build();
    warm.resistance = warm.power_temperature_or_angle = 10.0;
    warm.rated_voltage_or_range = 50.0;
    with_warm_lamp.add(warm).wire("电源1∧", "温变电灯1∧").wire("温变电灯1∨", "电源1∨");
    for (Experiment* e : {&with_diode, &with_warm_lamp}) {
        const Evaluation ev = solve_afresh(e->parts, e->wires);
        EXPECT_FALSE(LampBurnout(e->parts, ev).following());
    }
}
