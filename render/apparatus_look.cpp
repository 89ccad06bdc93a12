#include "render/apparatus_look.h"

#include <algorithm>
#include <cmath>

#include "model/model_state.h"
#include "solver/multimeter_ranges.h"

namespace {
constexpr double kTol = 1e-7;
// The needle rests against its stops just outside the scale.
constexpr double kStopBelow = -0.04;
constexpr double kStopAbove = 1.08;
}  // namespace

LampBand lamp_band(const Component& c) {
    if (c.state == 7) return LampBand::kBurnt;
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

static bool is_voltmeter(const std::string& k) { return k == "压表双" || k == "压表单"; }

double meter_reading(const Component& c) { return is_voltmeter(c.kind) ? c.voltage : c.current; }

double meter_range(const Component& c) {
    if (c.kind == "流表双") return c.state == 1 ? 0.6 : 3.0;
    if (c.kind == "压表双") return c.state == 1 ? 3.0 : 15.0;
    if (is_voltmeter(c.kind)) return c.rated_voltage_or_range;
    return c.rated_current_or_range;
}

const char* meter_unit(const Component& c) { return is_voltmeter(c.kind) ? "V" : "A"; }

double meter_needle_angle(const Component& c) {
    double range = meter_range(c);
    double f = range > kTol ? meter_reading(c) / range : 0.0;
    if (!std::isfinite(f)) f = f > 0 ? kStopAbove : kStopBelow;
    f = std::clamp(f, kStopBelow, kStopAbove);
    return c.emf_or_zero_angle + f * kMeterSpan;
}

double flask_temperature(const Component& c) { return c.power_temperature_or_angle; }

double multimeter_needle_fraction(const Component& c) {
    const MultimeterRange range = multimeter_range(c.state);
    double f = 0;
    switch (range.mode) {
        case MultimeterMode::Off: break;
        case MultimeterMode::Ohms: {
            // The ohm scale runs backwards: full deflection at 0 Ω, mid-scale at the meter's own resistance.
            double r = c.measured_resistance;
            if (std::isfinite(r) && r >= 0 && r < kOverflowSentinel - 1) f = range.internal_resistance / (range.internal_resistance + r);
            break;
        }
        case MultimeterMode::Volts: f = c.voltage / range.full_scale; break;
        case MultimeterMode::Amps: f = c.current / range.full_scale; break;
    }
    if (!std::isfinite(f)) f = f > 0 ? kStopAbove : kStopBelow;
    return std::clamp(f, kStopBelow, kStopAbove);
}

double multimeter_needle_angle(const Component& c) {
    return c.emf_or_zero_angle + multimeter_needle_fraction(c) * kMultimeterSpan;
}
