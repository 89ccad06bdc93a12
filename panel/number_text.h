#pragma once
// How the panel writes numbers.
#include <string>

// At most 13 significant digits, no trailing zeros: 8, 1.5, 0.3 (for 0.1 + 0.2).
std::string number_text(double x);
std::string integer_text(long long n);
// Rounded to 6 decimals (halves away from zero), then as number_text: 12.3456789 -> 12.345679.
std::string six_decimal_text(double x);
