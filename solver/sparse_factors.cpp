/*
 * Solves sparse systems with SparseLU and caches symbolic analyses keyed by sparsity pattern. A
 * matrix that fits a cached pattern reuses its analysis.
 */
#include "solver/sparse_factors.h"

namespace {

using SpMat = Eigen::SparseMatrix<double>;

// Copies a's values into the pattern's slots (zero where a has no entry); false when some
// entry of a lies outside the pattern. Both are compressed with sorted row indices.
bool fill_within(const SpMat& a, SpMat& pattern) {
    // This is a quick rejection: the shapes differ, or a stores more entries than the pattern has
    // slots.
    if (a.rows() != pattern.rows() || a.cols() != pattern.cols() || a.nonZeros() > pattern.nonZeros()) return false;
    const int* a_outer = a.outerIndexPtr();
    const int* a_inner = a.innerIndexPtr();
    const double* a_value = a.valuePtr();
    const int* p_outer = pattern.outerIndexPtr();
    const int* p_inner = pattern.innerIndexPtr();
    double* p_value = pattern.valuePtr();
    for (Eigen::Index col = 0; col < a.cols(); ++col) {
        int k = a_outer[col];
        const int a_end = a_outer[col + 1];
        // This is a merge of two sorted row lists per column. A pattern slot without a matching
        // entry of a gets zero.
        for (int q = p_outer[col]; q < p_outer[col + 1]; ++q) {
            if (k < a_end && a_inner[k] == p_inner[q]) {
                p_value[q] = a_value[k++];
            } else {
                // When a's next row is below the pattern's current row, that row is missing from
                // the pattern.
                if (k < a_end && a_inner[k] < p_inner[q]) return false;
                p_value[q] = 0.0;
            }
        }
        // Entries of a are left beyond the pattern's last row in this column.
        if (k != a_end) return false;
    }
    return true;
}

}  // namespace

bool SparseFactorCache::solve(const SpMat& a, const Eigen::VectorXd& rhs, Eigen::VectorXd& x) {
    auto found = entries_.begin();
    for (; found != entries_.end(); ++found)
        if (fill_within(a, (*found)->pattern)) break;
    if (found == entries_.end()) {
        auto entry = std::make_unique<Entry>();
        entry->pattern = a;
        entry->lu.analyzePattern(entry->pattern);
        ++analyses_;
        entries_.push_front(std::move(entry));
        // The least recently used pattern is dropped once the cache exceeds its capacity.
        if (entries_.size() > capacity_) entries_.pop_back();
    } else {
        // splice moves the hit to the front without copying it.
        entries_.splice(entries_.begin(), entries_, found);
    }
    Entry& e = *entries_.front();
    // Numeric factorisation runs on every call. Analysis runs only for a new pattern.
    e.lu.factorize(e.pattern);
    ++factorisations_;
    if (e.lu.info() != Eigen::Success) return false;
    x = e.lu.solve(rhs);
    return e.lu.info() == Eigen::Success;
}
