// The solver on generated experiments of 60 and 300 parts, without the redraw, and ngspice's
// time for the same operating point (the netlist the solver builds) for comparison.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <unistd.h>

#include "model/model_state.h"
#include "solver/analyse.h"
#include "solver/circuit_model.h"

namespace {

// A connected experiment: the supply and terminal posts as nets, every other part wired
// between two posts. Ratings are high enough that nothing burns out, so each run is the same.
void make_experiment(int parts, std::vector<Component>& components, std::vector<Wire>& wires) {
    std::mt19937 rng(parts);
    components.clear();
    wires.clear();
    auto add = [&](const std::string& kind, const std::string& id) -> Component& {
        Component c;
        c.kind = kind;
        c.id_name = id;
        c.display_name = id;
        components.push_back(c);
        return components.back();
    };
    auto wire = [&](const std::string& a, const std::string& b) { wires.push_back(Wire{0, {{0, 0}, {5, 5}}, 0, a, b}); };
    const int posts = std::max(4, parts / 3);
    Component& s = add("电源", "电源1");
    s.emf_or_zero_angle = 12.0;
    s.resistance = 1.0;
    for (int k = 1; k <= posts; ++k) add("接线柱", "接线柱" + std::to_string(k));
    wire("电源1∧", "接线柱1∧");
    wire("电源1∨", "接线柱" + std::to_string(posts) + "∧");
    const char* kinds[] = {"电灯", "电阻", "电铃", "电动机", "开关", "流表双", "压表双", "电阻箱", "电热烧瓶"};
    std::uniform_real_distribution<double> ohms(2.0, 200.0);
    for (int k = 1; static_cast<int>(components.size()) < parts; ++k) {
        const std::string kind = kinds[k % 9];
        Component& c = add(kind, kind + std::to_string(k));
        c.resistance = kind == "流表双" || kind == "压表双" ? 0.0 : ohms(rng);
        c.rated_voltage_or_range = 100.0;
        c.state = kind == "开关" ? 1 : 0;
        // A chain through the posts keeps everything connected; the rest are random chords.
        const int a = k <= posts - 1 ? k : std::uniform_int_distribution<int>(1, posts)(rng);
        int b = k <= posts - 1 ? k + 1 : std::uniform_int_distribution<int>(1, posts)(rng);
        if (b == a) b = a % posts + 1;
        wire(c.id_name + "∧", "接线柱" + std::to_string(a) + "∧");
        wire(c.id_name + "∨", "接线柱" + std::to_string(b) + "∧");
    }
}

// Wall time of one ngspice batch run of the same netlist, best of a few; 0 when it is missing.
double ngspice_seconds(const std::vector<Component>& components, const std::vector<Wire>& wires) {
    static std::map<size_t, double> cache;
    if (auto it = cache.find(components.size()); it != cache.end()) return it->second;
    if (std::system("command -v ngspice > /dev/null 2>&1") != 0) return cache[components.size()] = 0.0;
    CircuitSetup setup;
    setup.diode_on.assign(components.size(), 0);
    setup.lamp_resistance.assign(components.size(), 0.0);
    const Netlist net = build_circuit(components, wires, setup).netlist;
    const auto dir = std::filesystem::temp_directory_path() / ("el_solver_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto cir = dir / "bench.cir";
    {
        std::ofstream f(cir);
        f.precision(17);
        f << "bench\n";
        for (size_t k = 0; k < net.resistors.size(); ++k)
            f << "R" << k << " " << net.resistors[k].a << " " << net.resistors[k].b << " " << net.resistors[k].resistance << "\n";
        for (size_t k = 0; k < net.sources.size(); ++k)
            f << "V" << k << " " << net.sources[k].plus << " " << net.sources[k].minus << " DC " << net.sources[k].emf << "\n";
        f << ".op\n.end\n";
    }
    const std::string cmd = "ngspice -b " + cir.string() + " > /dev/null 2>&1";
    double best = 1e9;
    for (int k = 0; k < 5; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        [[maybe_unused]] const int status = std::system(cmd.c_str());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::filesystem::remove_all(dir);
    return cache[components.size()] = best;
}

void BM_AnalyseCircuit(benchmark::State& state) {
    reset_model_state();
    make_experiment(static_cast<int>(state.range(0)), model().components, model().wires);
    const double spice = ngspice_seconds(model().components, model().wires);
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        analyse_circuit();
        benchmark::DoNotOptimize(model().components.data());
    }
    const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                        static_cast<double>(state.iterations());
    state.counters["parts"] = static_cast<double>(model().components.size());
    state.counters["ngspice_ms"] = spice * 1e3;
    // How many times faster than one ngspice batch run of the same operating point.
    if (spice > 0.0) state.counters["ngspice_over_ours"] = spice / ours;
    reset_model_state();
}
BENCHMARK(BM_AnalyseCircuit)->Arg(60)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
