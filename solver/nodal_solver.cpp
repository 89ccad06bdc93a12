/*
 * Solves a netlist of resistors and voltage sources by modified nodal analysis. Union-find splits
 * the nodes into connected pieces, each with its own reference node. Each piece is assembled into
 * a sparse system of node voltages and source currents. The system is solved by dense LU or the
 * cached sparse factors, then checked by its residual. A piece that fails is zeroed and flagged
 * while the other pieces keep their results.
 */
#include "solver/nodal_solver.h"

#include <Eigen/Dense>
#include <Eigen/SparseCore>
#include <cmath>

#include "model/names/union_find.h"

double NetSolution::current(const Netlist& net, int resistor) const {
    const NetResistor& r = net.resistors[static_cast<size_t>(resistor)];
    // Ohm's law on the solved voltages, so the sign is negative when b sits higher than a.
    return (voltages[static_cast<size_t>(r.a)] - voltages[static_cast<size_t>(r.b)]) / r.resistance;
}

bool plausible_solution(const Eigen::SparseMatrix<double>& a, const Eigen::VectorXd& x, const Eigen::VectorXd& rhs) {
    // A singular or hopelessly ill-conditioned system shows as non-finite values or a residual
    // far above rounding error.
    if (!x.allFinite()) return false;
    // An empty system has nothing to check, and the maxCoeff calls below need at least one entry.
    if (x.size() == 0) return true;
    Eigen::VectorXd row_sums = Eigen::VectorXd::Zero(a.rows());
    Eigen::VectorXd residual = -rhs;
    // A single pass over the column-major storage builds both the residual a·x − rhs and each
    // row's sum of absolute entries.
    for (Eigen::Index col = 0; col < a.outerSize(); ++col)
        for (Eigen::SparseMatrix<double>::InnerIterator it(a, col); it; ++it) {
            row_sums(it.row()) += std::fabs(it.value());
            residual(it.row()) += it.value() * x(col);
        }
    // The size the residual is measured against: for example, row sum 2, largest |x| 5 and largest
    // |rhs| 10 give 20, so a residual up to 2e-8 passes.
    const double scale = row_sums.maxCoeff() * x.cwiseAbs().maxCoeff() + rhs.cwiseAbs().maxCoeff();
    return residual.cwiseAbs().maxCoeff() <= 1e-9 * scale;
}

namespace {

// One connected piece of the netlist, holding indices of its nodes, sources and resistors.
struct Piece {
    std::vector<int> nodes;    // nodes[0] is the reference
    std::vector<int> sources;
    std::vector<int> resistors;
};

using SpMat = Eigen::SparseMatrix<double>;

// The piece's equations: node rows first (its reference left out), then one row per source.
void assemble_piece(const Netlist& net, const Piece& piece, std::vector<int>& unknown_of, SpMat& a,
                    Eigen::VectorXd& rhs) {
    // There are n node unknowns, since the reference is left out, and m source-current unknowns.
    const int n = static_cast<int>(piece.nodes.size()) - 1;
    const int m = static_cast<int>(piece.sources.size());
    // unknown_of is shared by all pieces, but every node this piece touches is rewritten here
    // before use. The reference maps to -1, so its row and column drop out and it is held at 0 V.
    for (int k = 1; k <= n; ++k) unknown_of[static_cast<size_t>(piece.nodes[static_cast<size_t>(k)])] = k - 1;
    unknown_of[static_cast<size_t>(piece.nodes[0])] = -1;
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(4 * piece.resistors.size() + 4 * piece.sources.size());
    rhs = Eigen::VectorXd::Zero(n + m);
    for (int ri : piece.resistors) {
        const NetResistor& r = net.resistors[static_cast<size_t>(ri)];
        const double g = 1.0 / r.resistance;
        const int i = unknown_of[static_cast<size_t>(r.a)];
        const int j = unknown_of[static_cast<size_t>(r.b)];
        // The conductance stamp: 2 Ω between unknowns 0 and 1 adds 0.5 at (0,0) and (1,1) and −0.5
        // at (0,1) and (1,0). A resistor to the reference adds only its diagonal.
        if (i >= 0) entries.emplace_back(i, i, g);
        if (j >= 0) entries.emplace_back(j, j, g);
        if (i >= 0 && j >= 0) {
            entries.emplace_back(i, j, -g);
            entries.emplace_back(j, i, -g);
        }
    }
    for (int k = 0; k < m; ++k) {
        const NetVoltageSource& s = net.sources[static_cast<size_t>(piece.sources[static_cast<size_t>(k)])];
        const int row = n + k;
        const int p = unknown_of[static_cast<size_t>(s.plus)];
        const int q = unknown_of[static_cast<size_t>(s.minus)];
        // Unknown: the current through the source from plus to minus (into its plus terminal).
        if (p >= 0) {
            // The column adds the source current to the plus node's current balance, and the row
            // states V(plus) − V(minus) = emf.
            entries.emplace_back(p, row, 1.0);
            entries.emplace_back(row, p, 1.0);
        }
        if (q >= 0) {
            entries.emplace_back(q, row, -1.0);
            entries.emplace_back(row, q, -1.0);
        }
        rhs(row) = s.emf;
    }
    a.resize(n + m, n + m);
    // setFromTriplets adds duplicate positions together, so resistors in parallel or sharing a
    // node accumulate.
    a.setFromTriplets(entries.begin(), entries.end());
}

bool solve_piece(const Netlist& net, const Piece& piece, std::vector<int>& unknown_of, int dense_limit,
                 SparseFactorCache& sparse, NetSolution& out) {
    const int n = static_cast<int>(piece.nodes.size()) - 1;
    const int m = static_cast<int>(piece.sources.size());
    // A lone reference node with no source has nothing to solve, and its voltage stays at the 0
    // set by the caller.
    if (n + m == 0) return true;
    SpMat a;
    Eigen::VectorXd rhs;
    assemble_piece(net, piece, unknown_of, a, rhs);
    Eigen::VectorXd x;
    if (n + m <= dense_limit) {
        // Partial-pivoting LU reports no singularity, so plausible_solution below is what rejects
        // a bad result.
        x = Eigen::PartialPivLU<Eigen::MatrixXd>(Eigen::MatrixXd(a)).solve(rhs);
    } else if (!sparse.solve(a, rhs, x)) {
        return false;
    }
    if (!plausible_solution(a, x, rhs)) return false;
    for (int k = 1; k <= n; ++k) out.voltages[static_cast<size_t>(piece.nodes[static_cast<size_t>(k)])] = x(k - 1);
    // The unknown is the current into the plus terminal, so it is negated to give the current out
    // of plus into the circuit.
    for (int k = 0; k < m; ++k) out.source_currents[static_cast<size_t>(piece.sources[static_cast<size_t>(k)])] = -x(n + k);
    return true;
}

}  // namespace

NetSolution NodalSolver::solve(const Netlist& net) {
    NetSolution out;
    const int count = net.node_count;
    out.voltages.assign(static_cast<size_t>(count), 0.0);
    out.source_currents.assign(net.sources.size(), 0.0);
    out.piece_failed.assign(static_cast<size_t>(count), 0);
    // Nodes joined by any resistor or source end up in one set, and each set is one piece.
    UnionFind joined(count);
    for (const NetResistor& r : net.resistors) joined.unite(r.a, r.b);
    for (const NetVoltageSource& s : net.sources) joined.unite(s.plus, s.minus);
    out.piece.resize(static_cast<size_t>(count));
    std::vector<int> piece_index(static_cast<size_t>(count), -1);
    std::vector<Piece> pieces;
    // Nodes are taken in increasing order, so each piece's nodes[0] is its lowest-numbered node,
    // which serves as the reference.
    for (int i = 0; i < count; ++i) {
        const int root = joined.find(i);
        // The union-find root, which is shared by every node of the piece.
        out.piece[static_cast<size_t>(i)] = root;
        if (piece_index[static_cast<size_t>(root)] < 0) {
            piece_index[static_cast<size_t>(root)] = static_cast<int>(pieces.size());
            pieces.emplace_back();
        }
        pieces[static_cast<size_t>(piece_index[static_cast<size_t>(root)])].nodes.push_back(i);
    }
    // Each element is filed under the piece of one end, and its other end is in the same piece
    // because the two were united.
    for (size_t k = 0; k < net.resistors.size(); ++k)
        pieces[static_cast<size_t>(piece_index[static_cast<size_t>(out.piece[static_cast<size_t>(net.resistors[k].a)])])]
            .resistors.push_back(static_cast<int>(k));
    for (size_t k = 0; k < net.sources.size(); ++k)
        pieces[static_cast<size_t>(piece_index[static_cast<size_t>(out.piece[static_cast<size_t>(net.sources[k].plus)])])]
            .sources.push_back(static_cast<int>(k));
    std::vector<int> unknown_of(static_cast<size_t>(count), -1);
    for (const Piece& piece : pieces) {
        // On failure the piece's voltages and source currents become 0 and its nodes are flagged.
        // Overall ok turns false, but the pieces already solved stay as they are.
        if (solve_piece(net, piece, unknown_of, dense_limit_, sparse_, out)) continue;
        out.ok = false;
        for (int node : piece.nodes) {
            out.voltages[static_cast<size_t>(node)] = 0.0;
            out.piece_failed[static_cast<size_t>(node)] = 1;
        }
        for (int s : piece.sources) out.source_currents[static_cast<size_t>(s)] = 0.0;
    }
    return out;
}

NodalSolver& thread_nodal_solver() {
    // thread_local gives each thread its own solver and factor cache, so threads never share them.
    thread_local NodalSolver solver;
    return solver;
}

NetSolution solve_netlist(const Netlist& net) { return thread_nodal_solver().solve(net); }
