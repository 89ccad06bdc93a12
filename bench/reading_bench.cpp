// Reading the experiment text of a chain and of a ladder of 1000, 3000, 10,000 and 30,000 parts
// into an empty area, without solving; and the growth for more parts in one run (reading should
// cost in proportion to the parts and wires).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "as_the_program.h"
#include "large_circuits.h"
#include "model/experiment_text.h"
#include "model/model_state.h"
#include "thread_cpu_time.h"

namespace {

// A ladder of `parts` parts: a supply and a resistor and a lamp per rung.
std::string ladder_of_parts(int parts) { return ladder_text((parts - 1) / 2); }

bool read_afresh(const std::string& text) {
    reset_model_state();
    const bool read = parse_circuit_text(text, Surface::ExperimentArea);
    benchmark::DoNotOptimize(model().components.data());
    return read;
}

void read(benchmark::State& state, const std::string& text) {
    for (auto _ : state)
        if (!read_afresh(text)) state.SkipWithError("the generated experiment was refused");
    state.counters["parts"] = static_cast<double>(model().components.size());
    state.counters["wires"] = static_cast<double>(model().wires.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_ReadChain(benchmark::State& state) { read(state, chain_text(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_ReadChain)->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_ReadLadder(benchmark::State& state) { read(state, ladder_of_parts(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_ReadLadder)->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

// Ladders of 1000, 3000 and 10,000 parts read side by side in one run, each the best of seven
// in this thread's CPU time. In proportion, growth_3000 (over 1000) is 3 and growth_10000 (over
// 3000) is 3.33.
void BM_ReadLadderGrowth(benchmark::State& state) {
    const int sizes[] = {1000, 3000, 10000};
    std::string texts[3];
    for (int k = 0; k < 3; ++k) texts[k] = ladder_of_parts(sizes[k]);
    double best[3] = {};
    for (auto _ : state)
        for (int k = 0; k < 3; ++k) {
            best[k] = 1e300;
            for (int run = 0; run < 7; ++run) {
                const double t0 = thread_cpu_ms();
                if (!read_afresh(texts[k])) state.SkipWithError("the generated experiment was refused");
                best[k] = std::min(best[k], thread_cpu_ms() - t0);
            }
        }
    for (int k = 0; k < 3; ++k) state.counters["ms_" + std::to_string(sizes[k])] = best[k];
    state.counters["growth_3000"] = best[1] / best[0];
    state.counters["growth_10000"] = best[2] / best[1];
}
BENCHMARK(BM_ReadLadderGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_benchmarks_as_the_program(argc, argv); }
