#include "solver/updatable_ldlt.h"

#include <algorithm>

void UpdatableLdlt::load(const Eigen::SparseMatrix<double>& lower, const Eigen::VectorXd& d, const Eigen::VectorXd& b) {
    const int n = static_cast<int>(d.size());
    start_.assign(static_cast<size_t>(n) + 1, 0);
    rows_.clear();
    values_.clear();
    parent_.assign(static_cast<size_t>(n), -1);
    for (int j = 0; j < n; ++j) {
        for (Eigen::SparseMatrix<double>::InnerIterator it(lower, j); it; ++it) {
            const int r = static_cast<int>(it.index());
            rows_.push_back(r);
            values_.push_back(it.value());
            int& up = parent_[static_cast<size_t>(j)];
            if (up < 0 || r < up) up = r;
        }
        start_[static_cast<size_t>(j) + 1] = static_cast<int>(rows_.size());
    }
    d_.assign(d.data(), d.data() + n);
    y_.assign(b.data(), b.data() + n);
    for (int j = 0; j < n; ++j)
        for (int k = start_[static_cast<size_t>(j)]; k < start_[static_cast<size_t>(j) + 1]; ++k)
            y_[static_cast<size_t>(rows_[static_cast<size_t>(k)])] -= values_[static_cast<size_t>(k)] * y_[static_cast<size_t>(j)];
    visited_ += static_cast<std::int64_t>(rows_.size());
    x_.assign(static_cast<size_t>(n), 0.0);
    known_.assign(static_cast<size_t>(n), 0);
    version_ = 1;
    work_.assign(static_cast<size_t>(n), 0.0);
}

void UpdatableLdlt::start_walk(int first, int second) {
    // A parent always comes after its child, so taking the lower of the two ways' next rows
    // walks both in increasing order; from where they meet they are one.
    const int n = size();
    int a = first < n ? first : -1;
    int b = second < n ? second : -1;
    path_.clear();
    while (a >= 0 || b >= 0) {
        if (b < 0 || (a >= 0 && a < b)) {
            path_.push_back(a);
            a = parent_[static_cast<size_t>(a)];
        } else if (a < 0 || b < a) {
            path_.push_back(b);
            b = parent_[static_cast<size_t>(b)];
        } else {
            path_.push_back(a);
            a = b = parent_[static_cast<size_t>(a)];
        }
    }
    if (first < n) work_[static_cast<size_t>(first)] += 1.0;
    if (second < n) work_[static_cast<size_t>(second)] -= 1.0;
}

double UpdatableLdlt::response(int first, int second) {
    // zᵀ A⁻¹ z = pᵀ D⁻¹ p with p = L⁻¹ z, which is zero off the path.
    start_walk(first, second);
    double sum = 0.0;
    for (int j : path_) {
        const double p = work_[static_cast<size_t>(j)];
        work_[static_cast<size_t>(j)] = 0.0;
        sum += p * p / d_[static_cast<size_t>(j)];
        for (int k = start_[static_cast<size_t>(j)]; k < start_[static_cast<size_t>(j) + 1]; ++k)
            work_[static_cast<size_t>(rows_[static_cast<size_t>(k)])] -= p * values_[static_cast<size_t>(k)];
        visited_ += start_[static_cast<size_t>(j) + 1] - start_[static_cast<size_t>(j)] + 1;
    }
    return sum;
}

void UpdatableLdlt::remove(int first, int second, double g, double c) {
    start_walk(first, second);
    // L D Lᵀ − g z zᵀ = L (D − g p pᵀ) Lᵀ with p = L⁻¹ z; the middle factor is L̃ D̃ L̃ᵀ with
    // L̃ = I + (p βᵀ below the diagonal), so L becomes L L̃, D becomes D̃ and L⁻¹ b becomes
    // L̃⁻¹ (L⁻¹ b + c p). Each step takes p's next entry and what it leaves of z further up.
    double alpha = -g;
    double taken = 0.0;  // Σ β u over the path so far
    for (int j : path_) {
        const double p = work_[static_cast<size_t>(j)];
        work_[static_cast<size_t>(j)] = 0.0;
        const double d = d_[static_cast<size_t>(j)];
        const double changed = d + alpha * p * p;
        const double beta = alpha * p / changed;
        alpha *= d / changed;
        d_[static_cast<size_t>(j)] = changed;
        const double u = y_[static_cast<size_t>(j)] + (c - taken) * p;
        y_[static_cast<size_t>(j)] = u;
        taken += beta * u;
        for (int k = start_[static_cast<size_t>(j)]; k < start_[static_cast<size_t>(j) + 1]; ++k) {
            double& w = work_[static_cast<size_t>(rows_[static_cast<size_t>(k)])];
            w -= p * values_[static_cast<size_t>(k)];
            values_[static_cast<size_t>(k)] += beta * w;
        }
        visited_ += start_[static_cast<size_t>(j) + 1] - start_[static_cast<size_t>(j)] + 1;
    }
    if (++version_ == 0) {
        std::fill(known_.begin(), known_.end(), 0);
        version_ = 1;
    }
}

void UpdatableLdlt::settle(int j) {
    double x = y_[static_cast<size_t>(j)] / d_[static_cast<size_t>(j)];
    for (int k = start_[static_cast<size_t>(j)]; k < start_[static_cast<size_t>(j) + 1]; ++k)
        x -= values_[static_cast<size_t>(k)] * x_[static_cast<size_t>(rows_[static_cast<size_t>(k)])];
    x_[static_cast<size_t>(j)] = x;
    known_[static_cast<size_t>(j)] = version_;
    visited_ += start_[static_cast<size_t>(j) + 1] - start_[static_cast<size_t>(j)] + 1;
}

double UpdatableLdlt::value(int row) {
    if (row >= size()) return 0.0;
    if (known_[static_cast<size_t>(row)] == version_) return x_[static_cast<size_t>(row)];
    // x_j needs x at the rows of L's column j, all of them further up j's way to the root:
    // climb until a known row (whose own way up is known too), then come back down.
    path_.clear();
    for (int v = row; v >= 0 && known_[static_cast<size_t>(v)] != version_; v = parent_[static_cast<size_t>(v)]) path_.push_back(v);
    for (auto it = path_.rbegin(); it != path_.rend(); ++it) settle(*it);
    return x_[static_cast<size_t>(row)];
}

void UpdatableLdlt::solve(Eigen::VectorXd& x) {
    const int n = size();
    for (int j = n - 1; j >= 0; --j) settle(j);
    x = Eigen::Map<const Eigen::VectorXd>(x_.data(), n);
}
