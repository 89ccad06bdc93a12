// Large experiments: open (read the experiment text) and solve a 2000-part chain, ladders of
// 1000, 3000 and 10,000 lamps that burn out one by one (and how the cost grows from 1000 to 3000), a
// square of lamps that burn all over it, one solve of an 8000-part chain, and the nodal solve of
// the 60-part circuit with dense and with sparse LU. Every benchmark reports the peak resident memory of the process so far, those
// that open and solve also the page faults a run costs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <random>
#include <string>

#include "as_the_program.h"
#include "large_circuits.h"
#include "model/experiment_text.h"
#include "model/kinds.h"
#include "model/model_state.h"
#include "solver/analyse.h"
#include "solver/circuit_model.h"
#include "solver/nodal_solver.h"
#include "thread_cpu_time.h"

namespace {

long minor_faults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void report_memory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["parts"] = static_cast<double>(model().components.size());
}

int burnt_lamps() {
    int burnt = 0;
    for (const Component& c : model().components) burnt += c.kind == "电灯" && c.state == kLampBurnt;
    return burnt;
}

void report_burnt(benchmark::State& state) { state.counters["burnt"] = burnt_lamps(); }

// Reads the text into an empty area, with nothing kept from an earlier solve.
bool read_afresh(const std::string& text) {
    reset_model_state();
    thread_nodal_solver().forget();
    return parse_circuit_text(text, Surface::ExperimentArea);
}

// Reads the text afresh and solves it.
bool open_afresh(const std::string& text) {
    if (!read_afresh(text)) return false;
    analyse_circuit();
    benchmark::DoNotOptimize(model().components.data());
    return true;
}

// Also counts the page faults of a run: memory fresh from the system costs one per page.
void open_and_solve(benchmark::State& state, const std::string& text) {
    const SparseFactorCache& sparse = thread_nodal_solver().sparse();
    int analyses = 0, factorisations = 0;
    const long faults = minor_faults();
    for (auto _ : state) {
        analyses = sparse.analyses();
        factorisations = sparse.factorisations();
        if (!open_afresh(text)) state.SkipWithError("the generated experiment was refused");
        analyses = sparse.analyses() - analyses;
        factorisations = sparse.factorisations() - factorisations;
    }
    state.counters["sparse_analyses"] = analyses;
    state.counters["sparse_factorisations"] = factorisations;
    state.counters["faults_per_run"] = static_cast<double>(minor_faults() - faults) / static_cast<double>(state.iterations());
    report_memory(state);
}

void BM_OpenAndSolveChain(benchmark::State& state) { open_and_solve(state, chain_text(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_OpenAndSolveChain)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_OpenAndSolveBurningLadder(benchmark::State& state) {
    const std::string text = ladder_text(static_cast<int>(state.range(0)));
    open_and_solve(state, text);
    report_burnt(state);
}
BENCHMARK(BM_OpenAndSolveBurningLadder)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A square of 30 × 30 posts with 1740 lamps: the lamps that may burn next are spread all over it.
void BM_OpenAndSolveLampGrid(benchmark::State& state) {
    open_and_solve(state, lamp_grid_text(static_cast<int>(state.range(0))));
    report_burnt(state);
}
BENCHMARK(BM_OpenAndSolveLampGrid)->Arg(30)->Unit(benchmark::kMillisecond);

// The burning ladder of 1000 and of 3000 lamps side by side in one run, and how much more the
// larger costs: three times the lamps should cost under 4.2 times. They are not three times the
// burns: every lamp of the shorter ladder burns, of the longer 1740 (of 10,000 about as many),
// so the growth covers 3 times the circuit and 1.74 times the burns; burnt_1000 and burnt_3000
// report them. Each size takes the best of seven in this thread's CPU
// time; reading and solving are also timed apart (each its best).
void BM_BurningLadderGrowth(benchmark::State& state) {
    const std::string smaller = ladder_text(1000), larger = ladder_text(3000);
    struct Best {
        double whole = 1e300, read = 1e300, solve = 1e300;
    };
    auto best_of = [&](const std::string& text, const char* burnt) {
        Best best;
        for (int k = 0; k < 7; ++k) {
            const double t0 = thread_cpu_ms();
            if (!read_afresh(text)) state.SkipWithError("the generated experiment was refused");
            const double t1 = thread_cpu_ms();
            analyse_circuit();
            benchmark::DoNotOptimize(model().components.data());
            const double t2 = thread_cpu_ms();
            best.whole = std::min(best.whole, t2 - t0);
            best.read = std::min(best.read, t1 - t0);
            best.solve = std::min(best.solve, t2 - t1);
        }
        state.counters[burnt] = burnt_lamps();
        return best;
    };
    Best small, large;
    for (auto _ : state) {
        small = best_of(smaller, "burnt_1000");
        large = best_of(larger, "burnt_3000");
    }
    state.counters["ms_1000"] = small.whole;
    state.counters["ms_3000"] = large.whole;
    state.counters["growth"] = large.whole / small.whole;
    state.counters["read_growth"] = large.read / small.read;
    state.counters["solve_growth"] = large.solve / small.solve;
}
BENCHMARK(BM_BurningLadderGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

// One solve of a drawing already in memory.
void BM_SolveChain(benchmark::State& state) {
    const std::string text = chain_text(static_cast<int>(state.range(0)));
    reset_model_state();
    parse_circuit_text(text, Surface::ExperimentArea);
    for (auto _ : state) {
        thread_nodal_solver().forget();
        analyse_circuit();
    }
    report_memory(state);
}
BENCHMARK(BM_SolveChain)->Arg(8000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The nodal solve alone of the random experiment that solver_bench times whole, forced dense
// and forced sparse (symbolic analysis kept, as during a slider drag).
void BM_NodalSolveDenseOverSparse(benchmark::State& state) {
    std::vector<Component> parts;
    std::vector<Wire> wires;
    const int count = static_cast<int>(state.range(0));
    std::mt19937 rng(count);
    add_part(parts, "电源", 1, 1.0, 0).emf_or_zero_angle = 12.0;
    const int posts = count / 3;
    for (int k = 1; k <= posts; ++k) add_part(parts, "接线柱", k, 0, 0);
    add_wire(wires, "电源1∧", "接线柱1∧");
    add_wire(wires, "电源1∨", "接线柱" + std::to_string(posts) + "∧");
    std::uniform_int_distribution<int> post(1, posts);
    std::uniform_real_distribution<double> ohms(2.0, 200.0);
    for (int k = 1; static_cast<int>(parts.size()) < count; ++k) {
        const std::string r = add_part(parts, "电阻", k, ohms(rng), 1e6).id_name;
        const int a = k < posts ? k : post(rng);
        const int b = k < posts ? k + 1 : post(rng);
        add_wire(wires, r + "∧", "接线柱" + std::to_string(a) + "∧");
        add_wire(wires, r + "∨", "接线柱" + std::to_string(b) + "∧");
    }
    CircuitSetup setup;
    setup.diode_on.assign(parts.size(), 0);
    setup.lamp_resistance.assign(parts.size(), 0.0);
    const Netlist net = build_circuit(parts, wires, setup).netlist;
    auto seconds_per_solve = [&](NodalSolver& solver) {
        solver.solve(net);
        const auto t0 = std::chrono::steady_clock::now();
        constexpr int kRuns = 2000;
        for (int k = 0; k < kRuns; ++k) benchmark::DoNotOptimize(solver.solve(net).voltages.data());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / kRuns;
    };
    NodalSolver dense(INT_MAX);
    NodalSolver sparse(0);
    NodalSolver chosen;
    double dense_s = 0, sparse_s = 0;
    for (auto _ : state) {
        dense_s = seconds_per_solve(dense);
        sparse_s = seconds_per_solve(sparse);
        benchmark::DoNotOptimize(chosen.solve(net).voltages.data());
    }
    state.counters["unknowns"] = net.node_count - 1 + static_cast<double>(net.sources.size());
    state.counters["dense_us"] = dense_s * 1e6;
    state.counters["sparse_us"] = sparse_s * 1e6;
    state.counters["dense_over_sparse"] = dense_s / sparse_s;
}
BENCHMARK(BM_NodalSolveDenseOverSparse)->Arg(60)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return run_benchmarks_as_the_program(argc, argv); }
