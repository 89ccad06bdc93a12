#include "editor/bench_geometry.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "model/apparatus_geometry.h"

double compute_bench_wire_length(int left, int right) {
    const int gap = (right + kBenchRightJawEdge) - (left + kBenchLeftJawEdge);
    const double raw = gap / kBenchPxPerCm;
    // One decimal, halves away from zero.
    double length = std::round(raw * 10.0) / 10.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", length);
    const std::string s = text;
    // A length whose text ends in ".9" is raised by a tenth, as the bench scale reads.
    if (s.size() >= 2 && s.compare(s.size() - 2, 2, ".9") == 0) length += 0.1;
    return length;
}
