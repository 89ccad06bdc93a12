// The conductance equations with source-joined nodes merged, against the nodal solver: the
// same voltages, also with resistors taken out (followed in the factor, and factorised
// afresh), the resistance seen by a unit current, and a resistor whose loss cuts a piece off.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "generated_networks.h"
#include "model/names/union_find.h"
#include "solver/merged_conductances.h"
#include "solver/nodal_solver.h"

namespace {

// Voltage across each resistor: from the merged equations, and from the nodal solver.
void expect_same_voltages(const Netlist& net, const MergedConductances& merged, const Eigen::VectorXd& rows) {
    const NetSolution s = NodalSolver(0).solve(net);
    ASSERT_TRUE(s.ok);
    for (size_t k = 0; k < net.resistors.size(); ++k) {
        const NetResistor& r = net.resistors[k];
        const double expected = s.voltages[static_cast<size_t>(r.a)] - s.voltages[static_cast<size_t>(r.b)];
        const double got = rows(merged.row(r.a)) - rows(merged.row(r.b)) + merged.offset(r.a) - merged.offset(r.b);
        EXPECT_NEAR(got, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << "resistor " << k;
    }
}

// A resistor taken out stays in the list with this resistance, so that the others keep their places.
constexpr double kGone = 1e300;

int pieces(const Netlist& net) {
    UnionFind joined(net.node_count);
    int count = net.node_count;
    for (const NetResistor& r : net.resistors)
        if (r.resistance < kGone) count -= joined.unite(r.a, r.b);
    for (const NetVoltageSource& s : net.sources) count -= joined.unite(s.plus, s.minus);
    return count;
}

bool build_for(const Netlist& net, MergedConductances& merged) {
    return merged.build(net, NodalSolver(0).solve(net).piece);
}

}  // namespace

TEST(MergedConductances, AgreeWithTheNodalSolverAlsoWithResistorsTakenOut) {
    for (const Generated& g : generated_networks()) {
        SCOPED_TRACE(g.name);
        MergedConductances merged;
        ASSERT_TRUE(build_for(g.net, merged));
        Eigen::VectorXd rows;
        ASSERT_TRUE(merged.factorise() && merged.solve_emfs(rows));
        expect_same_voltages(g.net, merged, rows);

        // Every third resistor goes, unless its loss would cut a part of its piece off: the
        // factor follows each loss, and a fresh factorisation agrees.
        Netlist fewer = g.net;
        for (int k = static_cast<int>(g.net.resistors.size()) - 1; k >= 0; k -= 3) {
            Netlist without = fewer;
            without.resistors.erase(without.resistors.begin() + k);
            if (merged.stamp_of(k) < 0 || pieces(without) != pieces(g.net)) continue;
            merged.remove(merged.stamp_of(k));
            fewer = without;
        }
        ASSERT_TRUE(merged.solve_emfs(rows));
        expect_same_voltages(fewer, merged, rows);
        for (const NetResistor& r : fewer.resistors)
            EXPECT_NEAR(merged.row_voltage(merged.row(r.a)), rows(merged.row(r.a)), 1e-12 * std::max(1.0, std::fabs(rows(merged.row(r.a)))));
        ASSERT_TRUE(merged.factorise() && merged.solve_emfs(rows));
        expect_same_voltages(fewer, merged, rows);
    }
}

// The conductance between a resistor's ends through the other resistors, from the nodal
// solver: the current a 1 V source there draws (0 where the resistor alone joins them).
double conductance_between(const Netlist& net, const NetResistor& r, int left_out) {
    Netlist probed = net;
    probed.resistors.erase(probed.resistors.begin() + left_out);
    for (NetVoltageSource& s : probed.sources) s.emf = 0.0;
    probed.sources.push_back({r.a, r.b, 1.0});
    const NetSolution s = NodalSolver(0).solve(probed);
    EXPECT_TRUE(s.ok);
    return s.source_currents.back();
}

TEST(MergedConductances, UnitCurrentSeesTheResistanceBetweenItsEnds) {
    // Across its own place the resistor is part of what the current meets; in parallel with
    // it the resistance between its ends. Also once other resistors have gone in place.
    for (const Generated& g : generated_networks()) {
        SCOPED_TRACE(g.name);
        MergedConductances merged;
        ASSERT_TRUE(build_for(g.net, merged));
        ASSERT_TRUE(merged.factorise());
        Netlist now = g.net;
        for (int round = 0; round < 2; ++round) {
            for (int k = round; k < static_cast<int>(g.net.resistors.size()); k += 5) {
                if (merged.stamp_of(k) < 0) continue;
                const NetResistor& r = now.resistors[static_cast<size_t>(k)];
                const double expected = 1.0 / (1.0 / r.resistance + conductance_between(now, r, k));
                EXPECT_NEAR(merged.response(merged.stamp_of(k)), expected, 1e-9 * expected) << "resistor " << k << " round " << round;
            }
            for (int k = 2; k < static_cast<int>(g.net.resistors.size()); k += 7) {
                Netlist without = now;
                without.resistors[static_cast<size_t>(k)].resistance = kGone;
                if (merged.stamp_of(k) < 0 || pieces(without) != pieces(g.net)) continue;
                merged.remove(merged.stamp_of(k));
                now = without;
            }
        }
    }
}

TEST(MergedConductances, ResistorThatAloneHoldsAPartOnCarriesAllTheCurrentBetweenItsEnds) {
    // A loop of three resistors on a source, and a fourth hanging from it with one more beyond:
    // a unit current through the place of either hanging one meets only it (g × response = 1),
    // so its loss would cut a piece off; one in the loop shares the current.
    Netlist n;
    n.node_count = 5;
    n.sources.push_back({1, 0, 6.0});
    n.resistors = {{1, 2, 10.0}, {2, 0, 20.0}, {1, 0, 30.0}, {2, 3, 5.0}, {3, 4, 5.0}};
    MergedConductances merged;
    ASSERT_TRUE(build_for(n, merged));
    ASSERT_TRUE(merged.factorise());
    const auto carried = [&](int k) { return merged.conductance(merged.stamp_of(k)) * merged.response(merged.stamp_of(k)); };
    EXPECT_NEAR(carried(1), 10.0 / 30.0, 1e-12);
    EXPECT_NEAR(carried(3), 1.0, 1e-12);
    EXPECT_NEAR(carried(4), 1.0, 1e-12);
    merged.remove(merged.stamp_of(0));
    EXPECT_NEAR(carried(1), 1.0, 1e-12);
}

TEST(MergedConductances, SourcesClosingALoopAreRefused) {
    Netlist n;
    n.node_count = 3;
    n.sources = {{1, 0, 6.0}, {2, 1, 3.0}, {2, 0, 9.0}};
    n.resistors = {{1, 2, 10.0}};
    MergedConductances merged;
    EXPECT_FALSE(merged.build(n, std::vector<int>(3, 0)));
}
