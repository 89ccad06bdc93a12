#pragma once
// How the solver reads the numbers of a part, so that zero, negative, infinite, huge or
// missing values give sensible behaviour instead of NaN or a singular system.
#include <cmath>

// Below this a resistance counts as a zero-ohm link; at or above the other, as an open gap.
inline constexpr double kLinkResistance = 1e-9;
inline constexpr double kOpenResistance = 1e12;
// EMFs are clipped to this many volts either way.
inline constexpr double kLargestEmf = 1e9;

enum class ResistanceClass { Link, Finite, Open };

// Negative and NaN resistances come only from damaged files; they count as zero ohms.
inline ResistanceClass classify_resistance(double ohms) {
    if (std::isnan(ohms) || ohms < kLinkResistance) return ResistanceClass::Link;
    if (ohms >= kOpenResistance) return ResistanceClass::Open;
    return ResistanceClass::Finite;
}

inline double usable_emf(double volts) {
    if (!std::isfinite(volts)) return std::isnan(volts) ? 0.0 : std::copysign(kLargestEmf, volts);
    return std::fmax(-kLargestEmf, std::fmin(kLargestEmf, volts));
}

// A rating or range that can be compared with: finite and above zero.
inline bool usable_rating(double value) { return std::isfinite(value) && value > 0.0 && value < kOpenResistance; }
