/*
 * Turns a netlist into reduced nodal equations. merge_sources collapses the nodes that sources
 * join into groups with fixed voltage offsets. build numbers the groups as unknowns, turns each
 * resistor between different groups into a Stamp, orders the unknowns by nested dissection, and
 * records where each stamp's four entries sit in the matrix's values. factorise refills the values
 * from the stamps still present and hands L, D and the drive to factor_; remove then subtracts one
 * stamp and updates factor_ in place. build must come first, and response, row_voltage and
 * solve_emfs read the factor that factorise made.
 */
#include "solver/merged_conductances.h"

#include <algorithm>
#include <utility>

#include "model/names/union_find.h"
#include "solver/nested_dissection.h"

namespace {

// Each node's group of nodes joined by sources (its lowest node) and its voltage above that
// node. False when sources close a loop.
bool merge_sources(const Netlist& net, std::vector<int>& group, std::vector<double>& offset) {
    const int count = net.node_count;
    UnionFind joined(count);
    std::vector<std::vector<int>> touching(static_cast<size_t>(count));
    for (size_t k = 0; k < net.sources.size(); ++k) {
        const NetVoltageSource& s = net.sources[k];
        // Only a loop made of sources makes unite fail here; the merge stops at once.
        if (!joined.unite(s.plus, s.minus)) return false;
        touching[static_cast<size_t>(s.plus)].push_back(static_cast<int>(k));
        touching[static_cast<size_t>(s.minus)].push_back(static_cast<int>(k));
    }
    group.assign(static_cast<size_t>(count), -1);
    offset.assign(static_cast<size_t>(count), 0.0);
    std::vector<int> queue;
    // Starts are taken in ascending order and nodes already reached are skipped, so each group is
    // named by its lowest node. Because sources form no loop, the walk reaches each node once and
    // gives it a single offset.
    for (int start = 0; start < count; ++start) {
        if (group[static_cast<size_t>(start)] >= 0) continue;
        group[static_cast<size_t>(start)] = start;
        queue.assign(1, start);
        while (!queue.empty()) {
            const int node = queue.back();
            queue.pop_back();
            for (int k : touching[static_cast<size_t>(node)]) {
                const NetVoltageSource& s = net.sources[static_cast<size_t>(k)];
                const bool at_plus = s.plus == node;
                const int other = at_plus ? s.minus : s.plus;
                if (group[static_cast<size_t>(other)] >= 0) continue;
                group[static_cast<size_t>(other)] = start;
                // Example: plus 2, minus 5, EMF 3, walked from node 2 at offset 0 gives node 5 the
                // offset −3, since the plus pole is 3 V above the minus pole.
                offset[static_cast<size_t>(other)] = offset[static_cast<size_t>(node)] + (at_plus ? -s.emf : s.emf);
                queue.push_back(other);
            }
        }
    }
    return true;
}

}  // namespace

bool MergedConductances::build(const Netlist& net, const std::vector<int>& piece) {
    std::vector<int> group;
    if (!merge_sources(net, group, offset_)) return false;
    // Unknowns: every group but the one holding its piece's lowest node (the reference).
    std::vector<int> unknown_of_group(static_cast<size_t>(net.node_count), -1);
    unknowns_ = 0;
    // Only group roots get an unknown, and not the root whose group holds its piece's lowest node.
    // With piece {0,0,0} and groups {0,0,2}, node 2 becomes unknown 0 and group 0 is the
    // reference.
    for (int node = 0; node < net.node_count; ++node)
        if (group[static_cast<size_t>(node)] == node && group[static_cast<size_t>(piece[static_cast<size_t>(node)])] != node)
            unknown_of_group[static_cast<size_t>(node)] = unknowns_++;
    // References map to the index unknowns_, one past the last row, which stands for 0 V.
    auto unknown = [&](int node) {
        const int u = unknown_of_group[static_cast<size_t>(group[static_cast<size_t>(node)])];
        return u < 0 ? unknowns_ : u;
    };
    stamp_of_.assign(net.resistors.size(), -1);
    for (size_t k = 0; k < net.resistors.size(); ++k) {
        const NetResistor& r = net.resistors[k];
        if (group[static_cast<size_t>(r.a)] == group[static_cast<size_t>(r.b)]) continue;
        Stamp s;
        s.first = unknown(r.a);
        s.second = unknown(r.b);
        s.conductance = 1.0 / r.resistance;
        // The current through the stamp is g·(V(first row) − V(second row) + fixed).
        s.fixed = offset_[static_cast<size_t>(r.a)] - offset_[static_cast<size_t>(r.b)];
        stamp_of_[k] = static_cast<int>(stamps_.size());
        stamps_.push_back(s);
    }

    // The unknowns are kept in the order the factor eliminates them (a shallow elimination
    // tree, chosen once), so factorising and solving need no permuting. The pattern in their
    // first numbering gives the graph to order; renumbered, it is the one factorised.
    {
        std::vector<Eigen::Triplet<double>> entries;
        for (const Stamp& s : stamps_)
            for (auto [i, j] : {std::pair{s.first, s.first}, {s.second, s.second}, {s.first, s.second}, {s.second, s.first}})
                if (i < unknowns_ && j < unknowns_) entries.emplace_back(i, j, 1.0);
        matrix_.resize(unknowns_, unknowns_);
        matrix_.setFromTriplets(entries.begin(), entries.end());
    }
    std::vector<int> row_of_unknown(static_cast<size_t>(unknowns_) + 1);
    // The extra slot keeps the reference at unknowns_ through the renumbering.
    row_of_unknown[static_cast<size_t>(unknowns_)] = unknowns_;
    {
        // This is an adjacency list in compressed form, built from the columns, with the diagonal
        // left out.
        std::vector<int> start(1, 0), adjacent;
        for (int j = 0; j < unknowns_; ++j) {
            for (SpMat::InnerIterator it(matrix_, j); it; ++it)
                if (it.index() != j) adjacent.push_back(static_cast<int>(it.index()));
            start.push_back(static_cast<int>(adjacent.size()));
        }
        const std::vector<int> order = nested_dissection_order(start, adjacent);
        // order[k] is the unknown eliminated k-th, so this inverts it.
        for (int k = 0; k < unknowns_; ++k) row_of_unknown[static_cast<size_t>(order[static_cast<size_t>(k)])] = k;
    }
    for (Stamp& s : stamps_) {
        s.first = row_of_unknown[static_cast<size_t>(s.first)];
        s.second = row_of_unknown[static_cast<size_t>(s.second)];
    }
    row_of_node_.resize(static_cast<size_t>(net.node_count));
    for (int node = 0; node < net.node_count; ++node) row_of_node_[static_cast<size_t>(node)] = row_of_unknown[static_cast<size_t>(unknown(node))];
    {
        // Moving the rows sorts each column afresh, as the bisection below needs.
        Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> renumber(unknowns_);
        std::copy_n(row_of_unknown.begin(), unknowns_, renumber.indices().data());
        // P·A·Pᵀ moves unknown u to row row_of_unknown[u].
        SpMat renumbered = renumber * matrix_ * renumber.transpose();
        matrix_.swap(renumbered);
        matrix_.makeCompressed();
    }
    // Gives the offset into valuePtr() of entry (i,j) by binary search in column j, or -1 when i
    // or j is the reference. Each entry a stamp asks for was put into the pattern above.
    auto slot = [&](int i, int j) {
        if (i == unknowns_ || j == unknowns_) return -1;
        const int* inner = matrix_.innerIndexPtr();
        const int* end = inner + matrix_.outerIndexPtr()[j + 1];
        return static_cast<int>(std::lower_bound(inner + matrix_.outerIndexPtr()[j], end, i) - inner);
    };
    for (Stamp& s : stamps_) {
        s.slots[0] = slot(s.first, s.first);
        s.slots[1] = slot(s.second, s.second);
        s.slots[2] = slot(s.first, s.second);
        s.slots[3] = slot(s.second, s.first);
    }
    if (unknowns_ > 0) {
        // With natural ordering, the symbolic analysis keeps the nested dissection order and is
        // done only once.
        sparse_.analyzePattern(matrix_);
        if (sparse_.info() != Eigen::Success) return false;
    }
    // Until a factorisation exists, remove only sets the flag, and factorise skips the stamp
    // later.
    factorised_ = false;
    return true;
}

// Example: g 0.5 and fixed 2 give drive −1 at first and +1 at second. drive_ has unknowns_+1
// entries, so writes to the reference index land in the spare last entry, which head(unknowns_)
// leaves out.
void MergedConductances::stamp(const Stamp& s, double sign) {
    double* values = matrix_.valuePtr();
    const double g = sign * s.conductance;
    const double signs[4] = {g, g, -g, -g};
    for (int k = 0; k < 4; ++k)
        if (s.slots[k] >= 0) values[s.slots[k]] += signs[k];
    drive_(s.first) -= g * s.fixed;
    drive_(s.second) += g * s.fixed;
}

void MergedConductances::remove(int stamp_index) {
    Stamp& s = stamps_[static_cast<size_t>(stamp_index)];
    // A second removal of the same stamp is ignored.
    if (s.removed) return;
    s.removed = true;
    if (!factorised_) return;
    // matrix_ and drive_ are changed too, so the residual check in solve_emfs tests the updated
    // system.
    stamp(s, -1.0);
    // The EMF part of the currents goes with it: b + g·fixed·z.
    factor_.remove(s.first, s.second, s.conductance, s.conductance * s.fixed);
}

bool MergedConductances::factorise() {
    // The conductances left, stamped in a fixed order, and the currents the EMFs drive.
    std::fill(matrix_.valuePtr(), matrix_.valuePtr() + matrix_.nonZeros(), 0.0);
    drive_ = Eigen::VectorXd::Zero(unknowns_ + 1);
    for (const Stamp& s : stamps_)
        if (!s.removed) stamp(s, 1.0);
    factorised_ = false;
    if (unknowns_ > 0) {
        // factorize reuses the pattern from build, so it needs that pattern to be unchanged, and
        // removals only change values.
        sparse_.factorize(matrix_);
        if (sparse_.info() != Eigen::Success) return false;
        factor_.load(sparse_.matrixL().nestedExpression(), sparse_.vectorD(), drive_.head(unknowns_));
    } else {
        factor_.load(SpMat(), Eigen::VectorXd(), Eigen::VectorXd());
    }
    factorised_ = true;
    Eigen::VectorXd volts;
    // The volts are dropped; only the residual check decides the result.
    return solve_emfs(volts);
}

double MergedConductances::response(int stamp_index) {
    const Stamp& s = stamps_[static_cast<size_t>(stamp_index)];
    return factor_.response(s.first, s.second);
}

bool MergedConductances::solve_emfs(Eigen::VectorXd& volts) {
    volts = Eigen::VectorXd::Zero(unknowns_ + 1);
    // With no unknowns every row is a reference, so all voltages stay 0.
    if (unknowns_ == 0) return true;
    Eigen::VectorXd x;
    factor_.solve(x);
    volts.head(unknowns_) = x;
    return plausible_solution(matrix_, x, drive_.head(unknowns_));
}
