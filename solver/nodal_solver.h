#pragma once
// Modified nodal analysis of a plain netlist of resistors and ideal voltage sources. Each
// connected piece is solved on its own with its lowest-numbered node as the reference (0 V),
// so a floating island never makes the equations singular. Small pieces are solved with dense
// LU, larger ones with sparse LU whose symbolic analysis is kept for the next solve.
#include <climits>
#include <vector>

#include "solver/sparse_factors.h"

struct NetResistor {
    int a = 0;
    int b = 0;
    double resistance = 1.0;  // ohms, > 0
};

// V(plus) − V(minus) = emf.
struct NetVoltageSource {
    int plus = 0;
    int minus = 0;
    double emf = 0.0;
};

struct Netlist {
    int node_count = 0;
    std::vector<NetResistor> resistors;
    std::vector<NetVoltageSource> sources;
};

struct NetSolution {
    bool ok = true;                      // false when some piece could not be solved
    std::vector<double> voltages;        // per node
    std::vector<double> source_currents; // per source: out of its plus terminal into the circuit
    std::vector<int> piece;              // per node: the reference node of its connected piece
    std::vector<char> piece_failed;      // per node: 1 when its piece was singular (values are 0)
    double current(const Netlist& net, int resistor) const;  // from a to b
};

class NodalSolver {
public:
    // Pieces of at most this many unknowns use dense LU: below it dense is faster (bench/).
    static constexpr int kDenseLimit = 64;
    explicit NodalSolver(int dense_limit = kDenseLimit) : dense_limit_(dense_limit) {}
    NetSolution solve(const Netlist& netlist);
    const SparseFactorCache& sparse() const { return sparse_; }
    void forget() { sparse_.clear(); }
    void set_dense_limit(int unknowns) { dense_limit_ = unknowns; }

private:
    int dense_limit_;
    SparseFactorCache sparse_;
};

// False when x is not finite or leaves a residual far above rounding error: the system was
// singular or hopelessly ill-conditioned.
bool plausible_solution(const Eigen::SparseMatrix<double>& a, const Eigen::VectorXd& x, const Eigen::VectorXd& rhs);

// This thread's solver: repeated solves of one circuit reuse its analysis.
NodalSolver& thread_nodal_solver();
NetSolution solve_netlist(const Netlist& netlist);
