#pragma once
// The main of the benchmarks that need a QApplication (widgets, fonts, pictures).
#include <benchmark/benchmark.h>

#include <QApplication>

enum class BenchDisplay { Default, Offscreen };

inline int run_benchmarks_in_qt_app(int argc, char** argv, BenchDisplay display) {
    if (display == BenchDisplay::Offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
