#include "render/apparatus_look.h"

#include <algorithm>
#include <cmath>

#include "model/kinds.h"
#include "model/model_state.h"
#include "model/names/circuit_numbers.h"
#include "solver/component_readings.h"

namespace {
// A deflection held between the needle's stops; one that is not a number rests at zero's stop.
double between_stops(double f) {
    return std::isnan(f) ? kNeedleMinFraction : std::clamp(f, kNeedleMinFraction, kNeedleMaxFraction);
}

// A reading's share of full scale; an overflowed reading (the sentinel) goes to the far stop.
double needle_share(double reading, double range) {
    if (!(range > kTolerance)) return 0.0;
    if (reading >= kOverflowSentinel - 1) return kNeedleMaxFraction;
    if (reading <= -(kOverflowSentinel - 1)) return kNeedleMinFraction;
    return between_stops(reading / range);
}
}  // namespace

LampBand lamp_band(const Component& c) {
    if (c.state == kLampBurnt) return LampBand::kBurnt;
    if (c.state < 0) return LampBand::kShorted;
    switch (c.brightness_band) {
        case 1: return LampBand::kRed;
        case 2: return LampBand::kDim;
        case 3: return LampBand::kBright;
        case 4: return LampBand::kDazzling;
        case 5: return LampBand::kBurnt;
        default: return LampBand::kOff;
    }
}

bool bell_ringing(const Component& c) { return c.bell_ringing != 0; }

int motor_speed_band(const Component& c) { return std::clamp(c.motor_speed, 0, 3); }

int motor_direction(const Component& c) { return motor_speed_band(c) == 0 ? 0 : (c.motor_direction < 0 ? -1 : 1); }

bool diode_lit(const Component& c) { return c.diode_conducting != 0; }

bool is_meter_kind(const std::string& k) {
    return k == "流表双" || k == "压表双" || k == "流计单" || k == "流表单" || k == "压表单";
}

bool is_voltmeter_kind(const Component& meter) { return meter.kind == "压表双" || meter.kind == "压表单"; }

double meter_reading(const Component& c) { return is_voltmeter_kind(c) ? c.voltage : c.current; }

ScaleUnit scale_unit(double range, bool volts) {
    if (!(range > 0.0)) return {volts ? "V" : "A", 1.0};
    if (range < 1e-4) return {volts ? "μV" : "μA", 1e6};
    if (range < 0.1) return {volts ? "mV" : "mA", 1e3};
    return {volts ? "V" : "A", 1.0};
}

ScaleUnit meter_scale_unit(const Component& c) {
    const bool volts = is_voltmeter_kind(c);
    if (c.kind == "流表双" || c.kind == "压表双") return {volts ? "V" : "A", 1.0};
    return scale_unit(meter_range(c), volts);
}

double meter_needle_angle(const Component& c) {
    return c.emf_or_zero_angle + kMeterSpan * needle_share(meter_reading(c), meter_range(c));
}

double flask_temperature(const Component& c) {
    // A drawing file may hold any number here; the scale is drawn degree by degree around it.
    const double t = c.power_temperature_or_angle;
    return std::isnan(t) ? kRoomTemperature : std::clamp(t, kAbsoluteZero, kFlaskHottestShown);
}

double ohm_knob_factor(double knob_angle) { return 1.0 + (knob_angle - 90.0) / 600.0; }

double multimeter_needle_angle(const Component& c) {
    const MultimeterRange& range = multimeter_range(c.state);
    double f = 0;
    switch (range.mode) {
        case MultimeterMode::Off: break;
        case MultimeterMode::Ohms: {
            // The ohm scale runs backwards: full deflection at 0 Ω, mid-scale at the meter's own resistance.
            const double r = c.measured_resistance;
            if (r >= 0 && r < kOverflowSentinel - 1) {
                f = range.internal_resistance / (range.internal_resistance + r) * ohm_knob_factor(c.resistance);
            }
            break;
        }
        case MultimeterMode::Volts: f = needle_share(c.voltage, range.full_scale); break;
        case MultimeterMode::Amps: f = needle_share(c.current, range.full_scale); break;
    }
    return c.emf_or_zero_angle + kMultimeterSpan * between_stops(f);
}

std::array<int, 5> resistance_box_digits(double resistance) {
    // Held to the dial in double first: rounding a value past the range of long long (or
    // NaN) has no defined result.
    const double clamped = std::isnan(resistance) ? 0.0 : std::clamp(resistance * 10.0, 0.0, 99999.0);
    const long long tenths = std::llround(clamped);
    return {static_cast<int>(tenths / 10000 % 10), static_cast<int>(tenths / 1000 % 10),
            static_cast<int>(tenths / 100 % 10), static_cast<int>(tenths / 10 % 10), static_cast<int>(tenths % 10)};
}
