// Sparse LU against dense LU: the same numbers, the symbolic analysis kept while only values
// change, and whole experiments that take the sparse path.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

#include "circuit_fixture.h"
#include "generated_networks.h"
#include "model/kinds.h"
#include "solver/circuit_analysis.h"
#include "solver/nodal_solver.h"

namespace {

// Tolerances are relative to the largest magnitude in the dense result, not to each entry's own
// size: with voltages up to 10 V, every node may differ by 1e-8 V, even a node that sits near
// zero.
constexpr double kRelative = 1e-9;

// Returns the largest absolute value, or 0 for an empty vector. When every value is zero the
// tolerance becomes zero as well, and only an exact match passes.
double largest(const std::vector<double>& values) {
    double m = 0.0;
    for (double v : values) m = std::max(m, std::fabs(v));
    return m;
}

// The ok flags and the sizes are asserted before any indexing, so a mismatch stops the helper
// before it can read out of range. piece_failed is compared exactly, so both paths must mark the
// same failures.
void expect_same_solution(const NetSolution& sparse, const NetSolution& dense) {
    ASSERT_EQ(sparse.ok, dense.ok);
    ASSERT_EQ(sparse.voltages.size(), dense.voltages.size());
    const double v_scale = largest(dense.voltages);
    for (size_t k = 0; k < dense.voltages.size(); ++k)
        EXPECT_NEAR(sparse.voltages[k], dense.voltages[k], kRelative * v_scale) << "node " << k;
    const double i_scale = largest(dense.source_currents);
    for (size_t k = 0; k < dense.source_currents.size(); ++k)
        EXPECT_NEAR(sparse.source_currents[k], dense.source_currents[k], kRelative * i_scale) << "source " << k;
    EXPECT_EQ(sparse.piece_failed, dense.piece_failed);
}

// 0 takes the sparse path throughout these tests and INT_MAX the dense one; set_dense_limit below
// switches the same limit on a live solver.
NetSolution dense_solve(const Netlist& net) { return NodalSolver(INT_MAX).solve(net); }

}  // namespace

TEST(SparseSolve, AgreesWithDenseOnGeneratedNetworks) {
    // A single solver serves every network in turn, so its analysis must also be redone correctly
    // when the structure changes from one network to the next.
    NodalSolver sparse(0);
    for (const Generated& g : generated_networks()) {
        SCOPED_TRACE(g.name);
        const NetSolution s = sparse.solve(g.net);
        ASSERT_TRUE(s.ok);
        expect_same_solution(s, dense_solve(g.net));
    }
}

TEST(SparseSolve, KeepsItsAnalysisWhileOnlyValuesChange) {
    // A ladder changed step by step the way a drawing changes: a slider moves (values), a lamp
    // burns out (entries vanish), a new wire adds entries, then the first drawing returns.
    std::mt19937 rng(7);
    // The fixed seed gives the same ladder on each run, and the last step copies this exact
    // netlist back through the captured reference.
    const Netlist first = ladder(40, rng);
    struct Step {
        const char* what;
        std::function<void(Netlist&)> change;
        int analyses;  // in all, after this step
    } steps[] = {
        {"first solve", [](Netlist&) {}, 1},
        {"values change", [](Netlist& n) { n.resistors[3].resistance *= 7.0; n.sources[0].emf = -5.0; }, 1},
        {"a shunt resistor goes", [](Netlist& n) { n.resistors.erase(n.resistors.begin() + 9); }, 1},
        {"a new chord", [](Netlist& n) { n.resistors.push_back({2, 30, 4.7}); }, 2},
        {"back to the first", [&first](Netlist& n) { n = first; }, 2},
    };
    NodalSolver sparse(0);
    Netlist net = first;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(net);
        const NetSolution s = sparse.solve(net);
        ASSERT_TRUE(s.ok);
        expect_same_solution(s, dense_solve(net));
        // The count is cumulative over the whole run. Only the new chord, which adds entries, is
        // expected to raise it; the erasure and the return to the first drawing are expected to
        // leave it alone.
        EXPECT_EQ(sparse.sparse().analyses(), step.analyses);
    }
}

TEST(SparseSolve, SingularPieceIsReportedAndTheRestSolved) {
    // A ring of 30 resistors driven by a source, next to two unequal sources across one pair.
    Netlist n;
    n.node_count = 34;
    // Nodes 0 to 29 form the ring; (k + 1) % 30 joins node 29 back to node 0, with resistances 1
    // to 30 Ω.
    for (int k = 0; k < 30; ++k) n.resistors.push_back({k, (k + 1) % 30, 1.0 + k});
    n.sources.push_back({0, 15, 9.0});
    // The two sources at 560 force unequal EMFs across nodes 30 and 31, so that piece has no
    // solution.
    n.sources.push_back({30, 31, 5.0});
    n.sources.push_back({30, 31, 3.0});
    // Nodes 32 and 33 hang from the failing piece, so it holds more than just the source nodes,
    // while the ring (node 0) is expected to solve normally.
    n.resistors.push_back({31, 32, 1.0});
    n.resistors.push_back({32, 33, 1.0});
    NodalSolver sparse(0);
    const NetSolution s = sparse.solve(n);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.piece_failed[30], 1);
    EXPECT_EQ(s.piece_failed[0], 0);
    for (double v : s.voltages) EXPECT_TRUE(std::isfinite(v));
    expect_same_solution(s, dense_solve(n));
}

namespace {

// Large experiments of several kinds, each big enough for the sparse path.
std::vector<std::pair<std::string, Experiment>> large_experiments() {
    std::vector<std::pair<std::string, Experiment>> all;
    all.emplace_back("burning ladder", burning_ladder(40));
    Experiment mixed = burning_ladder(30);
    // Every part of the ladder gets this value before the new parts are added, so the later parts
    // keep their own settings.
    for (Component& c : mixed.parts) c.rated_voltage_or_range = 50.0;
    Component t = make_part("温变电灯").id("温变电灯1").label("温变电灯1").build();
    t.resistance = 10.0;
    t.power_temperature_or_angle = 10.0;
    t.rated_voltage_or_range = 6.0;
    Component d = make_part("二极管").id("二极管1").label("二极管1").build();
    mixed.add(t).add(d).add(ammeter("理想电流表1")).add(rheostat("变阻器1", 50.0, 30));
    // The new parts are wired in series, from the ∨ terminal of 电阻10 back to the ∨ terminal of
    // 电灯20, which joins two points of the ladder.
    mixed.wire("电阻10∨", "温变电灯1∧").wire("温变电灯1∨", "二极管1∧").wire("二极管1∨", "理想电流表1∧");
    mixed.wire("理想电流表1∨", "变阻器1左∧").wire("变阻器1右∨", "电灯20∨");
    all.emplace_back("mixed", mixed);
    return all;
}

// Parts are matched by position, so both runs must keep the same order. States and flags must be
// equal; numbers are compared against max(1, |b|), so values near zero are held to an absolute
// 1e-9.
void expect_same_results(const std::vector<Component>& a, const std::vector<Component>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) {
        SCOPED_TRACE(a[k].id_name);
        EXPECT_EQ(a[k].state, b[k].state);
        for (auto field : {&Component::current, &Component::voltage, &Component::measured_resistance,
                           &Component::hot_resistance})
            EXPECT_NEAR(a[k].*field, b[k].*field, kRelative * std::max(1.0, std::fabs(b[k].*field)));
        EXPECT_EQ(a[k].brightness_band, b[k].brightness_band);
        EXPECT_EQ(a[k].result_flag, b[k].result_flag);
        EXPECT_EQ(a[k].diode_conducting, b[k].diode_conducting);
    }
}

}  // namespace

TEST(SparseSolve, LargeExperimentsReadTheSameAsWithDenseLu) {
    NodalSolver& solver = thread_nodal_solver();
    for (auto& [name, e] : large_experiments()) {
        SCOPED_TRACE(name);
        std::vector<Component> dense_parts = e.parts, sparse_parts = e.parts;
        solver.set_dense_limit(INT_MAX);
        const AnalysisOutcome dense = analyse_components(dense_parts, e.wires);
        solver.set_dense_limit(0);
        const AnalysisOutcome sparse = analyse_components(sparse_parts, e.wires);
        solver.set_dense_limit(NodalSolver::kDenseLimit);
        EXPECT_EQ(sparse.status, dense.status);
        expect_same_results(sparse_parts, dense_parts);
    }
}

TEST(SparseSolve, EveryOverloadedLampOfALongLadderBurnsNearestFirst) {
    Experiment e = burning_ladder(200);
    analyse_components(e.parts, e.wires);
    for (int k = 1; k <= 200; ++k) EXPECT_EQ(e["电灯" + std::to_string(k)].state, kLampBurnt) << k;
    // The warnings name the lamps in the order they burnt.
    Experiment again = burning_ladder(200);
    const AnalysisOutcome out = analyse_components(again.parts, again.wires);
    EXPECT_LT(out.status.find("电灯1"), out.status.find("电灯2"));
    EXPECT_LT(out.status.find("电灯2"), out.status.find("电灯200"));
}
