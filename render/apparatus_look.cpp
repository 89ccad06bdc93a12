#include "render/apparatus_look.h"

#include <algorithm>
#include <cmath>

#include "model/model_state.h"

namespace {
constexpr double kTol = 1e-7;
// The needle rests against its stops just outside the scale.
constexpr double kStopBelow = -0.04;
constexpr double kStopAbove = 1.08;
}  // namespace

LampBand lamp_band(const Component& c) {
    if (c.state == 7) return LampBand::kBurnt;
    if (c.state < 0) return LampBand::kShorted;
    double rated = c.rated_voltage_or_range;
    double u = std::fabs(c.voltage);
    if (rated <= kTol || u <= rated / 4 + kTol) return LampBand::kOff;
    if (u <= rated / 2 + kTol) return LampBand::kRed;
    if (u <= rated * 3 / 4 + kTol) return LampBand::kDim;
    if (u <= rated * 1.1 + kTol) return LampBand::kBright;
    if (u <= rated * 1.2 + kTol) return LampBand::kDazzling;
    return LampBand::kBurnt;
}

bool bell_ringing(const Component& c) {
    double rated = c.rated_voltage_or_range;
    return rated > kTol && std::fabs(c.voltage) >= rated * 2 / 3 - kTol;
}

int motor_speed_band(const Component& c) {
    double rated = c.rated_voltage_or_range;
    double u = std::fabs(c.voltage);
    if (u <= kTol || rated <= kTol) return 0;
    if (u <= rated / 3 + kTol) return 1;
    if (u <= rated * 2 / 3 + kTol) return 2;
    return 3;
}

int motor_direction(const Component& c) {
    if (motor_speed_band(c) == 0 || std::fabs(c.current) <= kTol) return 0;
    return c.current > 0 ? 1 : -1;
}

bool diode_lit(const Component& c) { return c.current > 1e-6; }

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
    const int pos = c.state;
    double f = 0;
    if (pos >= 2 && pos <= 6) {
        double centre = kMultimeterOhmCentre * std::pow(10.0, pos - 2);
        double r = c.measured_resistance;
        if (r >= kOverflowSentinel - 1 || !std::isfinite(r) || r < 0) f = 0;
        else f = centre / (centre + r);
    } else if (pos >= 7 && pos <= 16) {
        f = c.voltage / kMultimeterVoltRanges[pos - 7];
    } else if (pos >= 17 && pos <= 20) {
        f = c.current / kMultimeterAmpRanges[pos - 17];
    }
    if (!std::isfinite(f)) f = f > 0 ? kStopAbove : kStopBelow;
    return std::clamp(f, kStopBelow, kStopAbove);
}

double multimeter_needle_angle(const Component& c) {
    return c.emf_or_zero_angle + multimeter_needle_fraction(c) * kMultimeterSpan;
}
