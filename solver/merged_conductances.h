#pragma once
// The nodal equations of a netlist with the nodes that sources join merged into one unknown
// each (their voltages differ by the fixed EMFs). What is left is a conductance matrix, positive
// definite once each piece's reference is left out, so it is factorised by LDLᵀ without
// pivoting; resistors can be taken out and the matrix factorised again in the same pattern.
#include <Eigen/SparseCholesky>
#include <vector>

#include "solver/nodal_solver.h"

class MergedConductances {
public:
    // Unit currents and the voltages they give, one row per unknown in the factor's order plus
    // a last row that stays 0 V for the pieces' references.
    static constexpr int kColumns = 32;
    using Block = Eigen::Matrix<double, Eigen::Dynamic, kColumns, Eigen::RowMajor>;

    // `piece` gives each node's piece as the nodal solver found it (its lowest node). False
    // when sources close a loop.
    bool build(const Netlist& net, const std::vector<int>& piece);
    int row(int node) const { return row_of_node_[static_cast<size_t>(node)]; }
    // V(node) − V(row(node)).
    double offset(int node) const { return offset_[static_cast<size_t>(node)]; }
    // The netlist resistor's place in the matrix; -1 when both its ends share a row (its
    // voltage is fixed by EMFs and its loss changes nothing else).
    int stamp_of(int resistor) const { return stamp_of_[static_cast<size_t>(resistor)]; }
    double conductance(int stamp) const { return stamps_[static_cast<size_t>(stamp)].conductance; }
    void remove(int stamp) { stamps_[static_cast<size_t>(stamp)].removed = true; }
    // True while taking resistors out has cut no piece in two.
    bool keeps_pieces() const;
    // Factorises what is left; false when that fails.
    bool factorise();
    // The voltage of every row (the last one 0) that the EMFs give; false when the residual
    // is far above rounding error.
    bool solve_emfs(Eigen::VectorXd& volts) const;
    // Sets x to the voltages that a unit current through each stamp's place (in at its first
    // end) gives, a column per stamp in the order given, the further columns 0. At most
    // kColumns stamps; whatever x held before does not matter.
    void solve_units(Block& x, const std::vector<int>& stamps) const;

private:
    using SpMat = Eigen::SparseMatrix<double>;
    struct Stamp {
        int first = 0;  // rows
        int second = 0;
        double conductance = 0.0;
        double fixed = 0.0;  // EMF part of the voltage across it
        int slots[4] = {-1, -1, -1, -1};  // first-first, second-second, first-second, second-first
        bool removed = false;
    };
    int count_pieces() const;
    void index_rows();

    int unknowns_ = 0;
    std::vector<int> row_of_node_;
    std::vector<double> offset_;
    std::vector<int> stamp_of_;
    std::vector<Stamp> stamps_;
    int pieces_ = 0;
    SpMat matrix_;
    Eigen::SimplicialLDLT<SpMat, Eigen::Upper, Eigen::NaturalOrdering<int>> factor_;
    Eigen::VectorXd drive_;  // the currents the EMFs drive into each row
    // The factor's lower triangle row by row (column and place of each value), for solving
    // the unit currents front to back without clearing the block first.
    std::vector<int> row_start_;
    std::vector<int> row_column_;
    std::vector<int> row_value_;
};
