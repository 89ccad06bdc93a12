#include "solver/merged_conductances.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <tuple>
#include <utility>

#include "model/names/union_find.h"

namespace {

// Each node's group of nodes joined by sources (its lowest node) and its voltage above that
// node. False when sources close a loop.
bool merge_sources(const Netlist& net, std::vector<int>& group, std::vector<double>& offset) {
    const int count = net.node_count;
    UnionFind joined(count);
    std::vector<std::vector<int>> touching(static_cast<size_t>(count));
    for (size_t k = 0; k < net.sources.size(); ++k) {
        const NetVoltageSource& s = net.sources[k];
        if (!joined.unite(s.plus, s.minus)) return false;
        touching[static_cast<size_t>(s.plus)].push_back(static_cast<int>(k));
        touching[static_cast<size_t>(s.minus)].push_back(static_cast<int>(k));
    }
    group.assign(static_cast<size_t>(count), -1);
    offset.assign(static_cast<size_t>(count), 0.0);
    std::vector<int> queue;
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
    row_start_.clear();
    if (!merge_sources(net, group, offset_)) return false;
    // Unknowns: every group but the one holding its piece's lowest node (the reference).
    std::vector<int> unknown_of_group(static_cast<size_t>(net.node_count), -1);
    unknowns_ = 0;
    for (int node = 0; node < net.node_count; ++node)
        if (group[static_cast<size_t>(node)] == node && group[static_cast<size_t>(piece[static_cast<size_t>(node)])] != node)
            unknown_of_group[static_cast<size_t>(node)] = unknowns_++;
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
        s.fixed = offset_[static_cast<size_t>(r.a)] - offset_[static_cast<size_t>(r.b)];
        stamp_of_[k] = static_cast<int>(stamps_.size());
        stamps_.push_back(s);
    }

    // The unknowns are kept in the order the factor eliminates them (fill-reducing, chosen
    // once), so factorising and solving need no permuting.
    auto set_pattern = [&] {
        std::vector<Eigen::Triplet<double>> entries;
        for (const Stamp& s : stamps_)
            for (auto [i, j] : {std::pair{s.first, s.first}, {s.second, s.second}, {s.first, s.second}, {s.second, s.first}})
                if (i < unknowns_ && j < unknowns_) entries.emplace_back(i, j, 1.0);
        matrix_.resize(unknowns_, unknowns_);
        matrix_.setFromTriplets(entries.begin(), entries.end());
    };
    set_pattern();
    std::vector<int> row_of_unknown(static_cast<size_t>(unknowns_) + 1);
    std::iota(row_of_unknown.begin(), row_of_unknown.end(), 0);
    if (unknowns_ > 0) {
        Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> inverse;
        Eigen::AMDOrdering<int>()(matrix_, inverse);
        const Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> order = inverse.inverse();
        for (int u = 0; u < unknowns_; ++u) row_of_unknown[static_cast<size_t>(u)] = order.indices()[u];
    }
    for (Stamp& s : stamps_) {
        s.first = row_of_unknown[static_cast<size_t>(s.first)];
        s.second = row_of_unknown[static_cast<size_t>(s.second)];
    }
    row_of_node_.resize(static_cast<size_t>(net.node_count));
    for (int node = 0; node < net.node_count; ++node) row_of_node_[static_cast<size_t>(node)] = row_of_unknown[static_cast<size_t>(unknown(node))];
    set_pattern();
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
        factor_.analyzePattern(matrix_);
        if (factor_.info() != Eigen::Success) return false;
    }
    pieces_ = count_pieces();
    return true;
}

int MergedConductances::count_pieces() const {
    // The references all share the last row, so a part that a lost resistor cut off from its
    // reference shows as one more piece.
    UnionFind joined(unknowns_ + 1);
    int pieces = unknowns_ + 1;
    for (const Stamp& s : stamps_)
        if (!s.removed && joined.unite(s.first, s.second)) --pieces;
    return pieces;
}

bool MergedConductances::keeps_pieces() const { return count_pieces() == pieces_; }

bool MergedConductances::factorise() {
    // The conductances left, stamped in a fixed order, and the currents the EMFs drive.
    double* values = matrix_.valuePtr();
    std::fill(values, values + matrix_.nonZeros(), 0.0);
    drive_ = Eigen::VectorXd::Zero(unknowns_ + 1);
    for (const Stamp& s : stamps_) {
        if (s.removed) continue;
        const double g = s.conductance;
        const double signs[4] = {g, g, -g, -g};
        for (int k = 0; k < 4; ++k)
            if (s.slots[k] >= 0) values[s.slots[k]] += signs[k];
        drive_(s.first) -= g * s.fixed;
        drive_(s.second) += g * s.fixed;
    }
    if (unknowns_ == 0) return true;
    factor_.factorize(matrix_);
    if (factor_.info() != Eigen::Success) return false;
    // The factor's pattern follows from the matrix's alone, which never changes.
    if (row_start_.empty()) index_rows();
    return true;
}

void MergedConductances::index_rows() {
    const SpMat& l = factor_.matrixL().nestedExpression();
    row_start_.assign(static_cast<size_t>(unknowns_) + 1, 0);
    for (int j = 0; j < unknowns_; ++j)
        for (SpMat::InnerIterator it(l, j); it; ++it) ++row_start_[static_cast<size_t>(it.index()) + 1];
    for (int i = 0; i < unknowns_; ++i) row_start_[static_cast<size_t>(i) + 1] += row_start_[static_cast<size_t>(i)];
    row_column_.resize(static_cast<size_t>(row_start_.back()));
    row_value_.resize(row_column_.size());
    std::vector<int> next(row_start_.begin(), row_start_.end() - 1);
    for (int j = 0; j < unknowns_; ++j)
        for (SpMat::InnerIterator it(l, j); it; ++it) {
            const int k = next[static_cast<size_t>(it.index())]++;
            row_column_[static_cast<size_t>(k)] = j;
            row_value_[static_cast<size_t>(k)] = static_cast<int>(&it.value() - l.valuePtr());
        }
}

bool MergedConductances::solve_emfs(Eigen::VectorXd& volts) const {
    volts = Eigen::VectorXd::Zero(unknowns_ + 1);
    if (unknowns_ == 0) return true;
    volts.head(unknowns_) = factor_.solve(drive_.head(unknowns_));
    return plausible_solution(matrix_, volts.head(unknowns_), drive_.head(unknowns_));
}

void MergedConductances::solve_units(Block& x, const std::vector<int>& stamps) const {
    x.resize(unknowns_ + 1, kColumns);
    x.row(unknowns_).setZero();
    if (unknowns_ == 0) return;
    // The unit currents, by row.
    std::vector<std::tuple<int, int, double>> units;
    for (size_t c = 0; c < stamps.size(); ++c) {
        const Stamp& s = stamps_[static_cast<size_t>(stamps[c])];
        units.emplace_back(s.first, static_cast<int>(c), 1.0);
        units.emplace_back(s.second, static_cast<int>(c), -1.0);
    }
    std::sort(units.begin(), units.end());
    // x = A⁻¹ b with A = L D Lᵀ, row by row so that every column goes along at once: each row
    // is worked out whole from those before it (L row by row), then from those after it.
    const SpMat& l = factor_.matrixL().nestedExpression();
    const double* values = l.valuePtr();
    auto unit = units.begin();
    using Row = Eigen::Matrix<double, 1, kColumns>;
    for (int i = 0; i < unknowns_; ++i) {
        Row row = Row::Zero();
        for (; unit != units.end() && std::get<0>(*unit) == i; ++unit) row(std::get<1>(*unit)) += std::get<2>(*unit);
        for (int k = row_start_[static_cast<size_t>(i)]; k < row_start_[static_cast<size_t>(i) + 1]; ++k)
            row -= values[row_value_[static_cast<size_t>(k)]] * x.row(row_column_[static_cast<size_t>(k)]);
        x.row(i) = row;
    }
    const Eigen::VectorXd& d = factor_.vectorD();
    for (Eigen::Index j = unknowns_ - 1; j >= 0; --j) {
        x.row(j) /= d(j);
        for (SpMat::InnerIterator it(l, j); it; ++it) x.row(j) -= it.value() * x.row(it.index());
    }
}
