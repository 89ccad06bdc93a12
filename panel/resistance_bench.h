#pragma once
// Arithmetic and geometry of the resistance-wire test bench ("电阻测试").
#include <string>

#include "model/records.h"

// Resistance in ohms of a wire of metal code 1..5; 0 for another code or a length of 0.
double compute_wire_resistance(int metal, double length_cm, double diameter_mm);
// The metal code held in a double (emf_or_zero_angle): 1..5 when within 1e-7 of one, else 0.
int metal_code(double stored);
// Resistivity in ohm metres of a metal code, 0 for an unknown code.
double metal_resistivity(int metal);
// Name of a metal code ("镍铬合金丝" … "铜丝"), empty for an unknown code.
std::string metal_name(int metal);
// Whole centimetres of wire as pixels on the bench (5.8625 px per cm, halves upward).
int bench_cm_to_px(int cm);
int get_bench_clip_x_right(int cm, int left);
int get_bench_clip_x_left(int cm, int right);
// Highest x offset of the right clip.
inline constexpr int kBenchRightClipLimit = 525;
// Places the clips for a new wire length, moves the wires on them and recomputes the resistance.
void set_bench_wire_length(Component& bench, double length_cm);
