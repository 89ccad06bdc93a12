/*
 * Turns a solved Evaluation into the values stored on each component. write_component_readings
 * picks one reading per part, removes rounding residue relative to the largest voltage and current
 * in the circuit, stores the clamped values, then derives the per-kind states: lamp bands, the
 * temperature lamp's hot resistance, bell, motor and flask states, diode conduction and meter
 * checks. Meter checks append to the caller's warning list, and pin_short_path_meter reuses them
 * for meters forced to the overflow reading.
 */
#include "solver/component_readings.h"

#include <cmath>

#include "model/kinds.h"
#include "model/model_state.h"
#include "model/names/circuit_numbers.h"
#include "solver/input_values.h"
#include "solver/meter_range.h"
#include "solver/multimeter_ranges.h"
#include "solver/status_texts.h"

namespace {

// Relative to the circuit's largest voltage or current: with a largest current of 10 A, anything
// at or below 1e-11 A counts as 0.
constexpr double kRoundingNoise = 1e-12;

// A number safe to store: NaN becomes 0, anything beyond the sentinel becomes the sentinel.
double storable(double value) {
    if (std::isnan(value)) return 0.0;
    if (std::fabs(value) >= kOverflowSentinel) return std::copysign(kOverflowSentinel, value);
    return value;
}

bool flows(double amps) { return std::fabs(amps) > kTolerance; }

struct Reading {
    double voltage = 0.0;
    double current = 0.0;
    bool ohmic = false;  // current follows from the voltage (a resistor-like element)
};

// The element that stands for the whole part; for the rheostat the section with the larger current.
Reading principal_reading(const Evaluation& ev, const std::vector<int>& elements) {
    Reading best;
    bool found = false;
    for (int index : elements) {
        const BuiltElement& e = ev.circuit.elements[static_cast<size_t>(index)];
        if (e.role == ElementRole::Link) continue;
        Reading r{element_voltage(ev, e), element_current(ev, e), e.form == BuiltForm::Resistor};
        if (!found || std::fabs(r.current) > std::fabs(best.current) + kTolerance) best = r;
        found = true;
    }
    return best;
}

void check_meter(Component& c, double reading, double range, std::vector<std::string>& warnings) {
    // Reversal and over-range are checked independently, so one reading can raise both warnings;
    // over-range is skipped when the range is not a usable rating.
    if (reading < -kTolerance) {
        c.meter_reversed = 1;
        warnings.push_back(reversed_meter_warning(warning_name(c)));
    }
    if (usable_rating(range) && std::fabs(reading) - range > kTolerance) {
        c.meter_over_range = 1;
        warnings.push_back(over_range_warning(warning_name(c)));
    }
}

void read_multimeter(Component& c, const Reading& r, std::vector<std::string>& warnings) {
    const MultimeterRange range = multimeter_range(c.state);
    // Every mode but Ohms leaves the measured resistance at the overflow value.
    c.measured_resistance = kOverflowSentinel;
    switch (range.mode) {
        case MultimeterMode::Off: c.voltage = c.current = 0.0; break;
        case MultimeterMode::Volts: check_meter(c, c.voltage, range.full_scale, warnings); break;
        case MultimeterMode::Amps: check_meter(c, c.current, range.full_scale, warnings); break;
        case MultimeterMode::Ohms:
            // What the needle shows: the resistance that would draw this current from the battery.
            if (c.current > range.battery / kOpenResistance) {
                c.measured_resistance = storable(std::fmax(0.0, range.battery / c.current - range.internal_resistance));
            }
            break;
    }
}

// Ammeters, voltmeters and the galvanometer check their reading against their range; the
// galvanometer's scale starts at the left like theirs, so it is reversed like them.
bool is_dial_meter_kind(const std::string& kind) {
    // Matches five fixed kind strings exactly; any other kind, the multimeter included, is not a
    // dial meter.
    return kind == "流表双" || kind == "流表单" || kind == "流计单" || kind == "压表双" || kind == "压表单";
}

void check_dial_meter(Component& c, std::vector<std::string>& warnings) {
    // Two of the kinds read voltage and the rest read current, each against meter_range.
    const bool volts = c.kind == "压表双" || c.kind == "压表单";
    check_meter(c, volts ? c.voltage : c.current, meter_range(c), warnings);
}

// Rated 6 V: 1.5 V gives speed 1, 3 V gives 2 and 4.5 V gives 3. An unusable rating gives full
// speed for any voltage.
int motor_speed(double volts, double rated) {
    const double u = std::fabs(volts);
    if (u <= kTolerance) return 0;
    if (!usable_rating(rated)) return 3;
    if (u - rated / 3.0 <= kTolerance) return 1;
    if (u - 2.0 * rated / 3.0 <= kTolerance) return 2;
    return 3;
}

}  // namespace

std::string warning_name(const Component& c) { return c.display_name.empty() ? c.id_name : c.display_name; }

int lamp_band(double volts, double rated) {
    const double u = std::fabs(volts);
    const double limits[] = {0.25, 0.5, 0.75, 1.1, 1.2};
    int band = 0;
    for (double k : limits)
        if (u - k * rated > kTolerance) ++band;
    return band;
}

void clear_component_results(std::vector<Component>& components) {
    for (Component& c : components) {
        c.current = c.voltage = 0.0;
        c.measured_resistance = c.kind == "多用表" ? kOverflowSentinel : 0.0;
        c.result_flag = c.brightness_band = c.bell_ringing = c.motor_speed = c.motor_direction = 0;
        c.flask_heating = c.diode_conducting = c.meter_over_range = c.meter_reversed = 0;
        c.hot_resistance = 0.0;
    }
}

void write_component_readings(std::vector<Component>& components, const Evaluation& ev, const CircuitSetup& setup,
                              std::vector<std::string>& warnings) {
    // Rounding leaves currents of about 1e-16 in parts that carry none; they are set to 0.
    std::vector<Reading> readings(components.size());
    double v_scale = 0.0;
    double i_scale = 0.0;
    for (size_t i = 0; i < components.size(); ++i) {
        readings[i] = principal_reading(ev, ev.circuit.elements_of[i]);
        v_scale = std::fmax(v_scale, std::fabs(readings[i].voltage));
        i_scale = std::fmax(i_scale, std::fabs(readings[i].current));
    }
    for (Reading& r : readings) {
        if (std::fabs(r.voltage) <= kRoundingNoise * v_scale) {
            r.voltage = 0.0;
            if (r.ohmic) r.current = 0.0;
        }
        if (std::fabs(r.current) <= kRoundingNoise * i_scale) r.current = 0.0;
    }
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = components[i];
        const Reading& r = readings[i];
        c.voltage = storable(r.voltage);
        c.current = storable(r.current);
        c.result_flag = flows(r.current) ? 1 : 0;
        const std::string& kind = c.kind;
        if (kind == "电灯" || kind == "温变电灯") {
            // A burnt or negative-state lamp keeps band 0. Bands are capped at 4 here, and without
            // a usable rating any voltage shows band 3.
            const bool working = c.state != kLampBurnt && c.state >= 0;
            if (working) c.brightness_band = usable_rating(c.rated_voltage_or_range)
                                                 ? std::min(lamp_band(r.voltage, c.rated_voltage_or_range), 4)
                                                 : (std::fabs(r.voltage) > kTolerance ? 3 : 0);
            if (kind == "温变电灯") {
                const double hot = setup.lamp_resistance.empty() ? 0.0 : setup.lamp_resistance[i];
                // Without a solved hot value this shows the same cold resistance evaluate_circuit
                // starts from.
                c.hot_resistance = storable(hot > 0.0 ? hot
                                           : usable_rating(c.power_temperature_or_angle) ? c.power_temperature_or_angle
                                                                                          : c.resistance);
            }
        } else if (kind == "电铃") {
            const double u = std::fabs(r.voltage);
            // An unusable rating sets the threshold to 0, so any voltage rings the bell.
            const double threshold = usable_rating(c.rated_voltage_or_range) ? 2.0 * c.rated_voltage_or_range / 3.0 : 0.0;
            c.bell_ringing = u > kTolerance && u - threshold >= -kTolerance ? 1 : 0;
        } else if (kind == "电动机") {
            c.motor_speed = motor_speed(r.voltage, c.rated_voltage_or_range);
            // Direction follows the sign of the current, and only while the motor turns.
            c.motor_direction = c.motor_speed == 0 ? 0 : (r.current > 0.0 ? 1 : -1);
        } else if (kind == "电热烧瓶") {
            c.flask_heating = c.result_flag;
            // The oil is not simulated cooling down: without current it is back at room temperature.
            if (!c.flask_heating) c.power_temperature_or_angle = kRoomTemperature;
        } else if (kind == "二极管") {
            // Needs both the setup's diode state and a forward current above kTolerance.
            c.diode_conducting = !setup.diode_on.empty() && setup.diode_on[i] && r.current > kTolerance ? 1 : 0;
        } else if (is_dial_meter_kind(kind)) {
            // Meter checks run after voltage and current are stored, since they read them back
            // from the component.
            check_dial_meter(c, warnings);
        } else if (kind == "多用表") {
            read_multimeter(c, r, warnings);
        }
    }
}

void pin_short_path_meter(Component& c, double sign, std::vector<std::string>& warnings) {
    // The pinned current is stored before the checks, which read it from the component, so sign -1
    // always raises the reversed warning.
    c.current = sign < 0 ? -kOverflowSentinel : kOverflowSentinel;
    c.result_flag = 1;
    if (c.kind == "多用表") read_multimeter(c, Reading{0.0, c.current, false}, warnings);
    else if (is_dial_meter_kind(c.kind)) check_dial_meter(c, warnings);
}
