// The conductance equations with source-joined nodes merged, against the nodal solver: the
// same voltages, also with resistors taken out, the resistance seen by a unit current, and a
// resistor whose loss cuts a piece off.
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

int pieces(const Netlist& net) {
    UnionFind joined(net.node_count);
    int count = net.node_count;
    for (const NetResistor& r : net.resistors) count -= joined.unite(r.a, r.b);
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

        // Every third resistor goes, unless its loss would cut a part of its piece off.
        Netlist fewer = g.net;
        for (int k = static_cast<int>(g.net.resistors.size()) - 1; k >= 0; k -= 3) {
            Netlist without = fewer;
            without.resistors.erase(without.resistors.begin() + k);
            if (merged.stamp_of(k) < 0 || pieces(without) != pieces(g.net)) continue;
            merged.remove(merged.stamp_of(k));
            EXPECT_TRUE(merged.keeps_pieces()) << "resistor " << k;
            fewer = without;
        }
        ASSERT_TRUE(merged.factorise() && merged.solve_emfs(rows));
        expect_same_voltages(fewer, merged, rows);
    }
}

TEST(MergedConductances, UnitCurrentSeesTheResistanceBetweenItsEnds) {
    // The voltage a unit current through a resistor's place gives across it is the resistance
    // between its ends; a 1 V source there draws its inverse.
    for (const Generated& g : generated_networks()) {
        SCOPED_TRACE(g.name);
        MergedConductances merged;
        ASSERT_TRUE(build_for(g.net, merged));
        ASSERT_TRUE(merged.factorise());
        std::vector<int> resistors, stamps;
        for (int k = 0; k < static_cast<int>(g.net.resistors.size()) && static_cast<int>(resistors.size()) < MergedConductances::kColumns; k += 5)
            if (merged.stamp_of(k) >= 0) {
                stamps.push_back(merged.stamp_of(k));
                resistors.push_back(k);
            }
        // The block holds the voltages of other currents first: nothing of them may be left.
        MergedConductances::Block x;
        std::vector<int> others(stamps.rbegin(), stamps.rend());
        for (size_t k = 0; !stamps.empty() && others.size() < MergedConductances::kColumns; ++k) others.push_back(stamps[k % stamps.size()]);
        merged.solve_units(x, others);
        merged.solve_units(x, stamps);
        for (size_t c = stamps.size(); c < MergedConductances::kColumns; ++c) EXPECT_EQ(x.col(static_cast<Eigen::Index>(c)).cwiseAbs().maxCoeff(), 0.0);
        for (size_t c = 0; c < resistors.size(); ++c) {
            const NetResistor& r = g.net.resistors[static_cast<size_t>(resistors[c])];
            Netlist probed = g.net;
            for (NetVoltageSource& s : probed.sources) s.emf = 0.0;
            probed.sources.push_back({r.a, r.b, 1.0});
            const NetSolution s = NodalSolver(0).solve(probed);
            ASSERT_TRUE(s.ok);
            const double seen = x(merged.row(r.a), static_cast<Eigen::Index>(c)) - x(merged.row(r.b), static_cast<Eigen::Index>(c));
            EXPECT_NEAR(seen, 1.0 / s.source_currents.back(), 1e-9 * seen) << "resistor " << resistors[c];
        }
    }
}

TEST(MergedConductances, ResistorThatAloneHoldsAPartOnCutsAPieceOff) {
    // A loop of three resistors on a source, and a fourth hanging from it with one more beyond.
    Netlist n;
    n.node_count = 5;
    n.sources.push_back({1, 0, 6.0});
    n.resistors = {{1, 2, 10.0}, {2, 0, 20.0}, {1, 0, 30.0}, {2, 3, 5.0}, {3, 4, 5.0}};
    MergedConductances merged;
    ASSERT_TRUE(build_for(n, merged));
    merged.remove(merged.stamp_of(0));
    EXPECT_TRUE(merged.keeps_pieces());
    merged.remove(merged.stamp_of(3));
    EXPECT_FALSE(merged.keeps_pieces());
}

TEST(MergedConductances, SourcesClosingALoopAreRefused) {
    Netlist n;
    n.node_count = 3;
    n.sources = {{1, 0, 6.0}, {2, 1, 3.0}, {2, 0, 9.0}};
    n.resistors = {{1, 2, 10.0}};
    MergedConductances merged;
    EXPECT_FALSE(merged.build(n, std::vector<int>(3, 0)));
}
