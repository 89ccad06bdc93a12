#pragma once
// An LDLᵀ factor, copied from a sparse factorisation, that follows the loss of a conductance in
// place. Taking g out between two rows is the rank-one change A − g z zᵀ (z = e_first − e_second);
// it alters only the columns on the two rows' ways to the root of the elimination tree
// (Gill, Golub, Murray and Saunders' method C1), and so does the forward-solved right-hand side
// kept with the factor. One unknown of A⁻¹ b then costs one way up the tree and back, which a
// shallow tree (nested_dissection.h) keeps short whatever the size of the circuit.
#include <Eigen/SparseCore>
#include <cstdint>
#include <vector>

class UpdatableLdlt {
public:
    // `lower` holds L below its unit diagonal, column by column; A = L D Lᵀ, and A x = b is to be
    // followed.
    void load(const Eigen::SparseMatrix<double>& lower, const Eigen::VectorXd& d, const Eigen::VectorXd& b);
    int size() const { return static_cast<int>(d_.size()); }
    // Entries of L and D.
    std::int64_t entries() const { return static_cast<std::int64_t>(rows_.size() + d_.size()); }
    // zᵀ A⁻¹ z: the voltage between the two rows that a unit current in at `first` and out at
    // `second` gives. Rows at or past size() stand for the reference (0 V).
    double response(int first, int second);
    // A − g z zᵀ with b + c z in place of b.
    void remove(int first, int second, double g, double c);
    // x = A⁻¹ b at one row (0 for the reference), kept until the next change.
    double value(int row);
    void solve(Eigen::VectorXd& x);
    // Entries of L gone through so far (for weighing a fresh factorisation against more updates).
    std::int64_t visited() const { return visited_; }

private:
    // Gathers the rows on the ways of `first` and `second` to the root, in increasing order,
    // into path_, and puts z into work_.
    void start_walk(int first, int second);
    // x at row j from the rows further up its way to the root, which must be known.
    void settle(int j);

    std::vector<int> start_;  // L by columns, without its diagonal
    std::vector<int> rows_;
    std::vector<double> values_;
    std::vector<int> parent_;  // -1 at a root
    std::vector<double> d_;
    std::vector<double> y_;  // L⁻¹ b
    std::vector<double> x_;
    std::vector<std::uint32_t> known_;  // x_ is valid where this equals version_
    std::uint32_t version_ = 1;
    std::vector<double> work_;  // zero outside a path walk
    std::vector<int> path_;
    std::int64_t visited_ = 0;
};
