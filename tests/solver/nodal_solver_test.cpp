// The nodal core against ngspice's operating point on generated resistor networks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <unistd.h>

#include "solver/nodal_solver.h"
#include "solver/union_find.h"

namespace {

namespace fs = std::filesystem;

fs::path spice_dir() { return fs::temp_directory_path() / ("el_solver_spice_" + std::to_string(::getpid())); }

bool ngspice_available() { return std::system("command -v ngspice > /dev/null 2>&1") == 0; }

struct SpiceResult {
    std::map<int, double> voltages;        // node → volts
    std::map<int, double> source_currents; // source index → current into its plus terminal
};

// Runs ngspice on the netlist (node 0 is ground) and reads its operating point.
bool run_ngspice(const Netlist& net, const std::string& name, SpiceResult& out) {
    const fs::path dir = spice_dir();
    fs::create_directories(dir);
    const fs::path cir = dir / (name + ".cir");
    const fs::path raw = dir / (name + ".raw");
    {
        std::ofstream f(cir);
        f.precision(17);
        f << "generated network\n";
        for (size_t k = 0; k < net.resistors.size(); ++k)
            f << "R" << k << " " << net.resistors[k].a << " " << net.resistors[k].b << " " << net.resistors[k].resistance << "\n";
        for (size_t k = 0; k < net.sources.size(); ++k)
            f << "V" << k << " " << net.sources[k].plus << " " << net.sources[k].minus << " DC " << net.sources[k].emf << "\n";
        f << ".control\nset filetype=ascii\nop\nwrite " << raw.string() << " all\n.endc\n.end\n";
    }
    const std::string cmd = "ngspice -b " + cir.string() + " > " + (dir / (name + ".log")).string() + " 2>&1";
    // ngspice's exit status is not reliable in batch mode with a control block; the raw file is.
    fs::remove(raw);
    [[maybe_unused]] const int status = std::system(cmd.c_str());
    // ASCII raw file: a "Variables:" list ("index name type"), then "Values:" followed by the
    // point number and one value per variable.
    std::ifstream f(raw);
    std::string line;
    std::vector<std::string> names;
    std::vector<double> values;
    enum { Header, Variables, Values } part = Header;
    while (std::getline(f, line)) {
        if (line.rfind("Variables:", 0) == 0) { part = Variables; continue; }
        if (line.rfind("Values:", 0) == 0) { part = Values; continue; }
        std::istringstream in(line);
        if (part == Variables) {
            int index;
            std::string var, type;
            if (in >> index >> var >> type) names.push_back(var);
        } else if (part == Values) {
            double v;
            while (in >> v) values.push_back(v);
        }
    }
    if (values.size() != names.size() + 1) return false;
    for (size_t k = 0; k < names.size(); ++k) {
        const std::string& n = names[k];
        const double v = values[k + 1];
        if (n.rfind("v(", 0) == 0) out.voltages[std::stoi(n.substr(2))] = v;
        if (n.rfind("i(v", 0) == 0) out.source_currents[std::stoi(n.substr(3))] = v;
    }
    return !names.empty();
}

struct Generated {
    std::string name;
    Netlist net;
};

double log_uniform(std::mt19937& rng, double lo, double hi) {
    std::uniform_real_distribution<double> d(std::log(lo), std::log(hi));
    return std::exp(d(rng));
}

Netlist ladder(int stages, std::mt19937& rng) {
    Netlist n;
    n.node_count = stages + 2;
    n.sources.push_back({1, 0, 12.0});
    for (int k = 1; k <= stages; ++k) {
        n.resistors.push_back({k, k + 1, log_uniform(rng, 1, 1e4)});
        n.resistors.push_back({k + 1, 0, log_uniform(rng, 1, 1e4)});
    }
    return n;
}

Netlist grid(int rows, int cols, std::mt19937& rng) {
    Netlist n;
    n.node_count = rows * cols;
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

Netlist bridge(std::mt19937& rng) {
    Netlist n;
    n.node_count = 5;
    n.sources.push_back({4, 0, 9.0});
    n.resistors.push_back({4, 1, 2.0});  // supply's inner resistance
    for (auto [a, b] : {std::pair{1, 2}, {1, 3}, {2, 3}, {2, 0}, {3, 0}}) n.resistors.push_back({a, b, log_uniform(rng, 1, 100)});
    return n;
}

// A random connected graph: a spanning tree plus extra edges; sources on edges that close no
// loop of sources.
Netlist random_graph(int nodes, int extra, int sources, std::mt19937& rng) {
    Netlist n;
    n.node_count = nodes;
    std::uniform_int_distribution<int> pick(0, nodes - 1);
    for (int k = 1; k < nodes; ++k) n.resistors.push_back({k, std::uniform_int_distribution<int>(0, k - 1)(rng), log_uniform(rng, 0.1, 1e5)});
    for (int k = 0; k < extra; ++k) {
        int a = pick(rng), b = pick(rng);
        if (a != b) n.resistors.push_back({a, b, log_uniform(rng, 0.1, 1e5)});
    }
    UnionFind sourced(nodes);
    std::uniform_real_distribution<double> emf(-24.0, 24.0);
    while (static_cast<int>(n.sources.size()) < sources) {
        int a = pick(rng), b = pick(rng);
        if (a != b && sourced.unite(a, b)) n.sources.push_back({a, b, emf(rng)});
    }
    return n;
}

std::vector<Generated> generated_networks() {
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

}  // namespace

TEST(NodalSolver, MatchesNgspiceOperatingPoint) {
    if (!ngspice_available()) GTEST_SKIP() << "ngspice is not installed";
    for (const Generated& g : generated_networks()) {
        SCOPED_TRACE(g.name + ", " + std::to_string(g.net.resistors.size()) + " resistors");
        SpiceResult spice;
        ASSERT_TRUE(run_ngspice(g.net, g.name, spice));
        const NetSolution ours = solve_netlist(g.net);
        ASSERT_TRUE(ours.ok);
        double v_scale = 0.0;
        for (auto& [node, v] : spice.voltages) v_scale = std::max(v_scale, std::fabs(v));
        for (int node = 1; node < g.net.node_count; ++node) {
            ASSERT_TRUE(spice.voltages.count(node)) << node;
            EXPECT_NEAR(ours.voltages[node], spice.voltages[node], 1e-6 * v_scale) << "node " << node;
        }
        // Branch currents: resistors from each side's voltages, sources as reported.
        double i_scale = 0.0;
        std::vector<double> spice_currents;
        auto spice_v = [&](int node) { return node == 0 ? 0.0 : spice.voltages[node]; };
        for (const NetResistor& r : g.net.resistors) {
            spice_currents.push_back((spice_v(r.a) - spice_v(r.b)) / r.resistance);
            i_scale = std::max(i_scale, std::fabs(spice_currents.back()));
        }
        for (size_t k = 0; k < g.net.resistors.size(); ++k)
            EXPECT_NEAR(ours.current(g.net, static_cast<int>(k)), spice_currents[k], 1e-6 * i_scale) << "R" << k;
        for (size_t k = 0; k < g.net.sources.size(); ++k)
            EXPECT_NEAR(ours.source_currents[k], -spice.source_currents[static_cast<int>(k)], 1e-6 * i_scale) << "V" << k;
    }
    fs::remove_all(spice_dir());
}

TEST(NodalSolver, FloatingIslandsAreSolvedEachOnItsOwn) {
    // Two separate loops and a lone resistor: no ground joins them, nothing is singular.
    Netlist n;
    n.node_count = 6;
    n.sources = {{0, 1, 6.0}, {2, 3, 3.0}};
    n.resistors = {{0, 1, 3.0}, {2, 3, 1.5}, {4, 5, 10.0}};
    const NetSolution s = solve_netlist(n);
    ASSERT_TRUE(s.ok);
    EXPECT_NEAR(s.source_currents[0], 2.0, 1e-12);
    EXPECT_NEAR(s.source_currents[1], 2.0, 1e-12);
    EXPECT_NEAR(s.current(n, 2), 0.0, 1e-12);
    EXPECT_NE(s.piece[0], s.piece[2]);
    EXPECT_NE(s.piece[2], s.piece[4]);
}

TEST(NodalSolver, LoopOfSourcesIsReportedNotReturnedAsNumbers) {
    // Two different EMFs forced across the same pair of nodes have no solution.
    Netlist n;
    n.node_count = 4;
    n.sources = {{1, 0, 5.0}, {1, 0, 3.0}};
    n.resistors = {{1, 0, 2.0}, {2, 3, 1.0}};
    const NetSolution s = solve_netlist(n);
    EXPECT_FALSE(s.ok);
    for (double v : s.voltages) EXPECT_TRUE(std::isfinite(v));
    for (double i : s.source_currents) EXPECT_TRUE(std::isfinite(i));
    EXPECT_EQ(s.piece_failed[1], 1);
    EXPECT_EQ(s.piece_failed[2], 0);
}
