#pragma once
// The arrow page: kind, blade length and shaft width of new arrows (keys SWJLX, SWJRC, SWJBC).
#include <string>

// Highest shaft width for a blade length.
int shaft_width_limit(int blade_length);
// Reads the three stored settings into model(), each kept in its range.
void read_arrow_settings();
void step_arrow_type(int step);
void step_arrow_blade_length(int step, const std::string& blade_text, const std::string& shaft_text);
void step_arrow_shaft_width(int step, const std::string& shaft_text);
// Draws the sample arrow of one size (large 0 or 1), or of both, in the current colour; clear
// first when asked.
void draw_arrow_sample(int large, bool clear);
void draw_arrow_samples(bool clear);
