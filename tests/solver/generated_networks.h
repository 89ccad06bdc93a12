/*
 * Builds resistor-and-source netlists for solver tests. Each generator fills a Netlist's node
 * count, resistors and sources, and draws its resistances from one shared engine.
 * generated_networks seeds that engine with a fixed number and calls the generators in a set
 * order, so reordering the calls changes every later value.
 */
#pragma once
// Generated resistor networks with sources: ladders, grids, a bridge and random graphs.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "solver/nodal_solver.h"
#include "model/names/union_find.h"

struct Generated {
    std::string name;
    Netlist net;
};

// The exponent is drawn uniformly, so each decade is equally likely: for 1 to 1e4, values under 10
// come up as often as values over 1000.
inline double log_uniform(std::mt19937& rng, double lo, double hi) {
    std::uniform_real_distribution<double> d(std::log(lo), std::log(hi));
    return std::exp(d(rng));
}

inline Netlist ladder(int stages, std::mt19937& rng) {
    Netlist n;
    // Stage k joins k to k+1 and shunts k+1 to node 0, so 10 stages use nodes 0 to 11.
    n.node_count = stages + 2;
    n.sources.push_back({1, 0, 12.0});
    for (int k = 1; k <= stages; ++k) {
        n.resistors.push_back({k, k + 1, log_uniform(rng, 1, 1e4)});
        n.resistors.push_back({k + 1, 0, log_uniform(rng, 1, 1e4)});
    }
    return n;
}

inline Netlist grid(int rows, int cols, std::mt19937& rng) {
    Netlist n;
    n.node_count = rows * cols;
    // Row-major numbering puts corner (0,0) at node 0, which the first source uses as its other
    // end.
    auto at = [&](int r, int c) { return r * cols + c; };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (c + 1 < cols) n.resistors.push_back({at(r, c), at(r, c + 1), log_uniform(rng, 1, 1e3)});
            if (r + 1 < rows) n.resistors.push_back({at(r, c), at(r + 1, c), log_uniform(rng, 1, 1e3)});
        }
    n.sources.push_back({at(rows - 1, cols - 1), 0, 5.0});
    n.sources.push_back({at(0, cols - 1), at(rows - 1, 0), -3.0});
    return n;
}

inline Netlist bridge(std::mt19937& rng) {
    Netlist n;
    n.node_count = 5;
    n.sources.push_back({4, 0, 9.0});
    n.resistors.push_back({4, 1, 2.0});  // supply's inner resistance
    // Nodes 2 and 3 are the bridge's midpoints, joined by the middle arm.
    for (auto [a, b] : {std::pair{1, 2}, {1, 3}, {2, 3}, {2, 0}, {3, 0}}) n.resistors.push_back({a, b, log_uniform(rng, 1, 100)});
    return n;
}

// A random connected graph: a spanning tree plus extra edges; sources on edges that close no
// loop of sources.
inline Netlist random_graph(int nodes, int extra, int sources, std::mt19937& rng) {
    Netlist n;
    n.node_count = nodes;
    std::uniform_int_distribution<int> pick(0, nodes - 1);
    // Node k joins a random earlier node, so all nodes form one tree before any extra edge.
    for (int k = 1; k < nodes; ++k) n.resistors.push_back({k, std::uniform_int_distribution<int>(0, k - 1)(rng), log_uniform(rng, 0.1, 1e5)});
    for (int k = 0; k < extra; ++k) {
        int a = pick(rng), b = pick(rng);
        // Self-loops are dropped and repeats become parallel resistors.
        if (a != b) n.resistors.push_back({a, b, log_uniform(rng, 0.1, 1e5)});
    }
    UnionFind sourced(nodes);
    std::uniform_real_distribution<double> emf(-24.0, 24.0);
    while (static_cast<int>(n.sources.size()) < sources) {
        int a = pick(rng), b = pick(rng);
        // A source is kept only when unite merges two separate groups, so sources never close a
        // loop.
        if (a != b && sourced.unite(a, b)) n.sources.push_back({a, b, emf(rng)});
    }
    return n;
}

inline std::vector<Generated> generated_networks() {
    std::mt19937 rng(20240611);
    std::vector<Generated> all;
    all.push_back({"ladder10", ladder(10, rng)});
    all.push_back({"ladder150", ladder(150, rng)});
    all.push_back({"grid5x7", grid(5, 7, rng)});
    all.push_back({"grid12x12", grid(12, 12, rng)});
    all.push_back({"bridge", bridge(rng)});
    for (int k = 0; k < 4; ++k)
        all.push_back({"random" + std::to_string(k), random_graph(20 + 60 * k, 40 + 80 * k, 1 + k, rng)});
    return all;
}

