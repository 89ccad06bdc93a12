#pragma once
// Sparse LU factors kept between solves. The column ordering and elimination tree (the
// symbolic analysis) depend only on where a matrix has entries, so a matrix whose entries
// all lie inside a pattern analysed before is factorised with that analysis: a slider drag,
// a lamp that burns out (its entries become zeros) or the temperature lamp's iteration only
// refactorise.
#include <Eigen/SparseCore>
#include <Eigen/SparseLU>
#include <list>
#include <memory>
#include <vector>

class SparseFactorCache {
public:
    explicit SparseFactorCache(size_t capacity = 8) : capacity_(capacity) {}
    // Solves a x = rhs; false when the matrix is singular.
    bool solve(const Eigen::SparseMatrix<double>& a, const Eigen::VectorXd& rhs, Eigen::VectorXd& x);
    int analyses() const { return analyses_; }
    int factorisations() const { return factorisations_; }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        Eigen::SparseMatrix<double> pattern;  // values are scratch, refilled for each solve
        Eigen::SparseLU<Eigen::SparseMatrix<double>> lu;
    };
    std::list<std::unique_ptr<Entry>> entries_;  // most recently used first
    size_t capacity_;
    int analyses_ = 0;
    int factorisations_ = 0;
};
