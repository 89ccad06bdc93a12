#pragma once
// The nodal equations of a netlist with the nodes that sources join merged into one unknown
// each (their voltages differ by the fixed EMFs). What is left is a conductance matrix, positive
// definite once each piece's reference is left out, so it is factorised by LDLᵀ without
// pivoting, in an order with a shallow elimination tree. Resistors can be taken out: once
// factorised, the factor follows each loss in place, and the voltages stay at hand row by row.
#include <Eigen/SparseCholesky>
#include <cstdint>
#include <vector>

#include "solver/nodal_solver.h"
#include "solver/updatable_ldlt.h"

class MergedConductances {
public:
    // `piece` gives each node's piece as the nodal solver found it (its lowest node). False
    // when sources close a loop.
    bool build(const Netlist& net, const std::vector<int>& piece);
    // The unknown a node belongs to; unknowns() for the pieces' references (0 V).
    int row(int node) const { return row_of_node_[static_cast<size_t>(node)]; }
    int unknowns() const { return unknowns_; }
    // V(node) − V(row(node)).
    double offset(int node) const { return offset_[static_cast<size_t>(node)]; }
    // The netlist resistor's place in the matrix; -1 when both its ends share a row (its
    // voltage is fixed by EMFs and its loss changes nothing else).
    int stamp_of(int resistor) const { return stamp_of_[static_cast<size_t>(resistor)]; }
    double conductance(int stamp) const { return stamps_[static_cast<size_t>(stamp)].conductance; }
    // Takes the resistor out; once factorised, the factor and the voltages follow in place.
    void remove(int stamp);
    // Factorises what is left and solves for the EMFs; false when that fails or the residual
    // is far above rounding error.
    bool factorise();
    // After factorise: the voltage between the stamp's ends that a unit current through its
    // place (in at its first end) gives, i.e. the resistance the rest of the circuit offers there.
    double response(int stamp);
    // After factorise: the voltage of a row now, 0 for the references.
    double row_voltage(int row) { return factor_.value(row); }
    // After factorise: every row's voltage now (the last one 0); false when the residual is far
    // above rounding error.
    bool solve_emfs(Eigen::VectorXd& volts);
    // Entries of the factor gone through by updates and voltages since it was built, and the
    // factor's size: what a fresh factorisation costs against them.
    std::int64_t factor_work() const { return factor_.visited(); }
    std::int64_t factor_entries() const { return factor_.entries(); }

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
    // Adds the stamp's conductance, times `sign`, to the matrix and its currents to the drive.
    void stamp(const Stamp& s, double sign);

    int unknowns_ = 0;
    std::vector<int> row_of_node_;
    std::vector<double> offset_;
    std::vector<int> stamp_of_;
    std::vector<Stamp> stamps_;
    SpMat matrix_;  // what is left, kept up to date with every removal
    Eigen::SimplicialLDLT<SpMat, Eigen::Upper, Eigen::NaturalOrdering<int>> sparse_;
    Eigen::VectorXd drive_;  // the currents the EMFs drive into each row
    UpdatableLdlt factor_;
    bool factorised_ = false;
};
