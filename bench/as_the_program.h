#pragma once
// The benchmarks that analyse or read large circuits run with the memory set-up the program
// makes at start (app/main.cpp), so that they meet the heap as the program does.
#include <benchmark/benchmark.h>

#include "platform/freed_memory.h"

inline int run_benchmarks_as_the_program(int argc, char** argv) {
    keep_freed_memory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
