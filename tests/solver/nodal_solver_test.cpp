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

#include "generated_networks.h"
#include "solver/nodal_solver.h"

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
