#pragma once
// The 20 positions of the multimeter's range selector (the component's `state`): 1 off, 2..6
// ohm ranges, 7..16 direct-voltage ranges, 17..20 direct-current ranges, the same ranges the
// solver measures with. Header-only so that the face generator prints the labels the windows read.
#include <array>

enum class MeterFunction { Off, Ohm, Volt, Amp };

struct SelectorPosition {
    MeterFunction function;
    double value;       // ohm multiplier, or full-scale volts or amperes
    const char* label;  // as printed around the selector (the current sector is headed "mA")
};

inline constexpr std::array<SelectorPosition, 20> kSelectorPositions = {{
    {MeterFunction::Off, 0.0, "OFF"},
    {MeterFunction::Ohm, 1.0, "×1"},
    {MeterFunction::Ohm, 10.0, "×10"},
    {MeterFunction::Ohm, 100.0, "×100"},
    {MeterFunction::Ohm, 1000.0, "×1k"},
    {MeterFunction::Ohm, 10000.0, "×10k"},
    {MeterFunction::Volt, 0.25, "0.25"},
    {MeterFunction::Volt, 0.5, "0.5"},
    {MeterFunction::Volt, 1.0, "1"},
    {MeterFunction::Volt, 2.5, "2.5"},
    {MeterFunction::Volt, 5.0, "5"},
    {MeterFunction::Volt, 10.0, "10"},
    {MeterFunction::Volt, 25.0, "25"},
    {MeterFunction::Volt, 50.0, "50"},
    {MeterFunction::Volt, 250.0, "250"},
    {MeterFunction::Volt, 500.0, "500"},
    {MeterFunction::Amp, 0.005, "5"},
    {MeterFunction::Amp, 0.05, "50"},
    {MeterFunction::Amp, 0.5, "500"},
    {MeterFunction::Amp, 5.0, "5A"},
}};

// Position 1..20; anything else reads as off.
inline const SelectorPosition& selector_position(int state) {
    if (state < 1 || state > 20) return kSelectorPositions[0];
    return kSelectorPositions[static_cast<size_t>(state - 1)];
}
