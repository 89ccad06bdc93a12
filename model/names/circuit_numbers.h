#pragma once
// The numbers every layer compares and marks circuit values with.

// Doubles of the circuit are equal when they differ by no more than this.
inline constexpr double kTolerance = 1e-7;
// Stands for an overflowing or infinite value.
inline constexpr double kOverflowSentinel = 91929394959.0;
