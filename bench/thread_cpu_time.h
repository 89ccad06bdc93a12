#pragma once
// This thread's CPU time, which other work on a shared machine disturbs least: the benchmarks
// that compare sizes within one run time each size by it.
#include <ctime>

inline double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}
