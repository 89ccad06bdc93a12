#pragma once
// Shared steps of the checks that a rule's stored size is its template's natural size: stand-in
// elements of random sizes, and the natural size for the members a rule made.
#include <random>
#include <string>
#include <vector>

#include "diagram/graph/graph_types.h"
#include "diagram/templates/template_expr.h"

// The supply 拟电源1 (1 × 1) and stand-ins 拟组件2 … 拟组件`last`, each of a random size.
inline DiagramGraph stand_in_graph(int last, std::mt19937& rng) {
    static const double steps[] = {1.0, 1.25, 1.5, 2.0, 2.75, 3.25, 6.5};
    std::uniform_int_distribution<int> pick(0, 6);
    DiagramGraph g;
    g.table.push_back({"拟电源1", "*", {}, {}, 0, 1, 1});
    for (int k = 2; k <= last; ++k)
        g.table.push_back({"拟组件" + std::to_string(k), "?", {}, {}, 0, steps[pick(rng)], steps[pick(rng)]});
    g.counter = last;
    return g;
}

// A template size expression for members of widths `w` and heights `h`.
inline double natural_size(const Expr& e, const std::vector<double>& w, const std::vector<double>& h) {
    std::vector<double> env(tslot::first_let, 0.0);
    for (size_t k = 0; k < w.size(); ++k) {
        env[tslot::w(int(k) + 1)] = w[k];
        env[tslot::h(int(k) + 1)] = h[k];
    }
    return eval_template_expr(*e, env.data());
}
