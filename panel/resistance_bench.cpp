/*
 * Computes a resistance-wire bench's resistance and places its clips: a metal code stored as a
 * double picks a resistivity from a five-row table, and the resistance follows from that, the
 * length and the diameter. set_bench_wire_length turns a length into clip positions, shifts the
 * wires on each terminal by its clip's move, and then recomputes the stored resistance.
 */
#include "panel/resistance_bench.h"

#include <array>
#include <cmath>

#include "model/apparatus_geometry.h"
#include "model/names/one_based.h"
#include "panel/panel_hooks.h"
#include "model/names/circuit_numbers.h"

namespace {
struct Metal {
    const char* name;
    double resistivity;
};
constexpr std::array<Metal, 5> kMetals = {{{"镍铬合金丝", 1e-6},
                                           {"铜镍合金丝", 5e-7},
                                           {"铁丝", 9.78e-8},
                                           {"铝丝", 2.83e-8},
                                           {"铜丝", 1.75e-8}}};
}  // namespace

int metal_code(double stored) {
    const long code = std::lround(stored);
    // A value counts only when it rounds to 1..5 and lies within kTolerance of that integer: 2.0
    // gives 2, while 2.3 and 0.0 give 0.
    if (code < 1 || code > static_cast<long>(kMetals.size()) || std::fabs(stored - static_cast<double>(code)) > kTolerance) return 0;
    return static_cast<int>(code);
}

double metal_resistivity(int metal) {
    if (metal < 1 || metal > static_cast<int>(kMetals.size())) return 0.0;
    return at1(kMetals, metal).resistivity;
}

std::string metal_name(int metal) {
    if (metal < 1 || metal > static_cast<int>(kMetals.size())) return {};
    return at1(kMetals, metal).name;
}

double compute_wire_resistance(int metal, double length_cm, double diameter_mm) {
    const double rho = metal_resistivity(metal);
    if (rho == 0.0 || length_cm == 0.0) return 0.0;
    // Both sizes become metres. With code 1, 100 cm and 1 mm, the area is about 7.854e-7 m² and
    // the result about 1.27 ohms.
    const double d = diameter_mm / 1000.0;
    const double area = d * d * 3.1415926535 / 4.0;
    // The order of the operations is kept so the results match the stored drawings.
    return rho * length_cm / 100.0 / area;
}

int bench_cm_to_px(int cm) {
    // The tiny addend lets a product that should be exactly n.5, but comes out just below it,
    // still round up.
    const double px = cm * kBenchPxPerCm + 1e-12;
    const double whole = std::floor(px);
    return static_cast<int>(whole) + (px - whole >= 0.5 ? 1 : 0);
}

int get_bench_clip_x_right(int cm, int left) {
    return left + bench_cm_to_px(cm) + kBenchLeftJawEdge - kBenchRightJawEdge;
}

int get_bench_clip_x_left(int cm, int right) {
    // This is the inverse of get_bench_clip_x_right, so the jaw-edge offsets cancel.
    return right - kBenchLeftJawEdge - bench_cm_to_px(cm) + kBenchRightJawEdge;
}

void set_bench_wire_length(Component& bench, double length_cm) {
    bench.rated_voltage_or_range = length_cm;
    // The clips use whole centimetres only, while the resistance uses the full length, so 30.7 cm
    // places the clips for 30 cm.
    const int cm = static_cast<int>(length_cm);
    int right = get_bench_clip_x_right(cm, bench.state);
    // Past its limit the right clip is pinned and the left clip moves back to keep the length.
    // Each terminal's wires are shifted by the difference before the stored x is overwritten.
    if (right > kBenchRightClipLimit) {
        right = kBenchRightClipLimit;
        const int left = get_bench_clip_x_left(cm, kBenchRightClipLimit);
        panel_hooks().move_terminal_wires(bench.id_name + "∧", left - bench.state);
        bench.state = left;
    }
    panel_hooks().move_terminal_wires(bench.id_name + "∨", right - bench.aux_state);
    bench.aux_state = right;
    bench.resistance = compute_wire_resistance(metal_code(bench.emf_or_zero_angle), length_cm,
                                               bench.rated_current_or_range);
}
