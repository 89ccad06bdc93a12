// The elimination order for the burn-out updates: a permutation whose elimination tree is
// shallow (a chain's about log2 n deep, where a minimum-degree order makes it n deep) without
// much fill, also on a grid, around a vertex that meets many others, and over split pieces.
#include <gtest/gtest.h>

#include <Eigen/SparseCholesky>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "solver/nested_dissection.h"

namespace {

struct Graph {
    int vertices = 0;
    std::vector<std::pair<int, int>> edges;
};

Graph chain(int n) {
    Graph g{n, {}};
    for (int v = 0; v + 1 < n; ++v) g.edges.emplace_back(v, v + 1);
    return g;
}

Graph grid(int side) {
    Graph g{side * side, {}};
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            if (c + 1 < side) g.edges.emplace_back(r * side + c, r * side + c + 1);
            if (r + 1 < side) g.edges.emplace_back(r * side + c, (r + 1) * side + c);
        }
    return g;
}

// A chain of which every second vertex, away from both ends, also meets one more vertex, the
// last (a rail that many lamps share): a level of a search from either end holds half the chain.
Graph comb(int n) {
    Graph g = chain(n);
    for (int v = 10; v < n - 10; v += 2) g.edges.emplace_back(v, n);
    g.vertices = n + 1;
    return g;
}

// Pieces that share no edge: chains of several lengths and lone vertices, numbered alternately.
Graph pieces() {
    Graph g{600, {}};
    for (int v = 0; v + 3 < 540; ++v) g.edges.emplace_back(v, v + 3);  // three chains of 180
    return g;
}

struct Shape {
    int depth = 0;           // of the elimination tree
    long long fill = 0;      // entries of L below its diagonal
    int last = -1;           // the vertex eliminated last
    bool permutation = false;
};

Shape shape_of(const Graph& g) {
    std::vector<int> start(static_cast<size_t>(g.vertices) + 1, 0), adjacent;
    std::vector<std::vector<int>> around(static_cast<size_t>(g.vertices));
    for (auto [a, b] : g.edges) {
        around[static_cast<size_t>(a)].push_back(b);
        around[static_cast<size_t>(b)].push_back(a);
    }
    for (int v = 0; v < g.vertices; ++v) {
        adjacent.insert(adjacent.end(), around[static_cast<size_t>(v)].begin(), around[static_cast<size_t>(v)].end());
        start[static_cast<size_t>(v) + 1] = static_cast<int>(adjacent.size());
    }
    const std::vector<int> order = nested_dissection_order(start, adjacent);
    Shape s;
    std::vector<int> place(static_cast<size_t>(g.vertices), -1);
    for (size_t k = 0; k < order.size(); ++k)
        if (order[k] >= 0 && order[k] < g.vertices && place[static_cast<size_t>(order[k])] < 0) place[static_cast<size_t>(order[k])] = static_cast<int>(k);
    s.permutation = static_cast<int>(order.size()) == g.vertices && std::count(place.begin(), place.end(), -1) == 0;
    if (!s.permutation || g.vertices == 0) return s;
    s.last = order.back();
    // A graph Laplacian plus the identity, in the order given, factorised as it stands.
    std::vector<Eigen::Triplet<double>> entries;
    for (int v = 0; v < g.vertices; ++v) entries.emplace_back(place[static_cast<size_t>(v)], place[static_cast<size_t>(v)], 1.0 + static_cast<double>(around[static_cast<size_t>(v)].size()));
    for (auto [a, b] : g.edges) {
        entries.emplace_back(place[static_cast<size_t>(a)], place[static_cast<size_t>(b)], -1.0);
        entries.emplace_back(place[static_cast<size_t>(b)], place[static_cast<size_t>(a)], -1.0);
    }
    Eigen::SparseMatrix<double> a(g.vertices, g.vertices);
    a.setFromTriplets(entries.begin(), entries.end());
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::NaturalOrdering<int>> ldlt(a);
    const Eigen::SparseMatrix<double>& l = ldlt.matrixL().nestedExpression();
    s.fill = l.nonZeros();
    std::vector<int> depth(static_cast<size_t>(g.vertices), 1);
    for (int j = g.vertices - 1; j >= 0; --j) {
        int parent = -1;
        for (Eigen::SparseMatrix<double>::InnerIterator it(l, j); it; ++it)
            if (parent < 0 || it.index() < parent) parent = static_cast<int>(it.index());
        if (parent >= 0) depth[static_cast<size_t>(j)] = depth[static_cast<size_t>(parent)] + 1;
        s.depth = std::max(s.depth, depth[static_cast<size_t>(j)]);
    }
    return s;
}

}  // namespace

TEST(NestedDissection, ShallowTreesWithLittleFill) {
    struct Case {
        std::string name;
        Graph graph;
        int most_depth;
        long long most_fill;
        int last;  // -1: any
    };
    const std::vector<Case> cases = {
        {"chain of 3000", chain(3000), 24, 2 * 3000, -1},
        {"chain of 10", chain(10), 10, 20, -1},
        {"grid 40 × 40", grid(40), 160, 16 * 1600, -1},
        {"comb of 2000", comb(2000), 24, 3 * 2000, 2000},
        {"split pieces and lone vertices", pieces(), 24, 2 * 600, -1},
        {"lone vertex", Graph{1, {}}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shape s = shape_of(c.graph);
        ASSERT_TRUE(s.permutation);
        EXPECT_LE(s.depth, c.most_depth);
        EXPECT_LE(s.fill, c.most_fill);
        if (c.last >= 0) EXPECT_EQ(s.last, c.last);
    }
    EXPECT_TRUE(nested_dissection_order({0}, {}).empty());
}
