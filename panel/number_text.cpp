/*
 * Formats doubles with %.13g, integers through std::to_string, and six-decimal values by rounding
 * before that same formatting.
 */
#include "panel/number_text.h"

#include <cmath>
#include <cstdio>

std::string number_text(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.13g", x);
    return buf;
}

std::string integer_text(long long n) { return std::to_string(n); }

std::string six_decimal_text(double x) { return number_text(std::round(x * 1e6) / 1e6); }
