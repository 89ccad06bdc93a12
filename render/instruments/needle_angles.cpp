/*
 * Converts the solver's readings into needle angles for the enlarged meters and the multimeter.
 * Every needle stands at its record's zero angle plus kSpan times a fraction of full scale, and
 * that fraction is clamped to the stops -0.04 and 1.08. share turns a reading into such a
 * fraction, guarding against empty ranges and overflow sentinels. In ohm mode the multimeter
 * instead uses a reciprocal law, stretched by the ohm-zero knob.
 */
#include "render/instruments/needle_angles.h"

#include <algorithm>

#include "model/model_state.h"
#include "render/instruments/instrument_geometry.h"
#include "solver/multimeter_ranges.h"

namespace {
double clamp_fraction(double f) { return std::clamp(f, kNeedleMinFraction, kNeedleMaxFraction); }

// A range at or below tolerance gives 0. Readings within 1 of plus or minus the sentinel pin to
// the upper or lower stop. Otherwise the result is the plain ratio: for example, 1.5 V on a 3 V
// range gives 0.5.
double share(double reading, double range) {
    if (range <= kTolerance) return 0.0;
    if (reading >= kOverflowSentinel - 1.0) return kNeedleMaxFraction;
    if (reading <= -(kOverflowSentinel - 1.0)) return kNeedleMinFraction;
    return reading / range;
}
}  // namespace

bool is_voltmeter_kind(const Component& meter) { return meter.kind == "压表单" || meter.kind == "压表双"; }

double dial_range(const Component& meter) {
    // For the double-range kinds, state 1 selects the small range and any other state the large
    // one. Single-range meters read their range field, the voltage one for voltmeter kinds and the
    // current one otherwise.
    if (meter.kind == "流表双") return meter.state == 1 ? 0.6 : 3.0;
    if (meter.kind == "压表双") return meter.state == 1 ? 3.0 : 15.0;
    return is_voltmeter_kind(meter) ? meter.rated_voltage_or_range : meter.rated_current_or_range;
}

double dial_needle_angle(const Component& meter) {
    using namespace dial_geometry;
    const double reading = is_voltmeter_kind(meter) ? meter.voltage : meter.current;
    const double f = share(reading, dial_range(meter));
    return meter.emf_or_zero_angle + kSpan * clamp_fraction(f);
}

// Knob 90 gives 1; knob 0 gives 0.85 and knob 180 gives 1.15.
double ohm_knob_factor(double knob_angle) { return 1.0 + (knob_angle - 90.0) / 600.0; }

double multimeter_dial_angle(const Component& mm) {
    using namespace multimeter_geometry;
    const MultimeterRange& range = multimeter_range(mm.state);
    double f = 0.0;
    switch (range.mode) {
        case MultimeterMode::Off: break;
        case MultimeterMode::Ohms: {
            const double r = mm.measured_resistance;
            // A negative or overflowing resistance leaves f at 0, so the needle rests at its zero
            // angle.
            if (r >= 0.0 && r < kOverflowSentinel - 1.0) {
                const double centre = kOhmCentre * range.full_scale;
                // The centre resistance scales with the range multiplier. A resistance equal to
                // the centre gives half deflection, and 0 Ω gives full deflection, each times the
                // knob factor.
                f = centre / (centre + r) * ohm_knob_factor(mm.resistance);
            }
            break;
        }
        case MultimeterMode::Volts: f = share(mm.voltage, range.full_scale); break;
        case MultimeterMode::Amps: f = share(mm.current, range.full_scale); break;
    }
    return mm.emf_or_zero_angle + kSpan * clamp_fraction(f);
}
