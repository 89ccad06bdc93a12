/*
 * Builds the hint text from the solver's status and one reading line for each meter or multimeter
 * that has at least one wire end on it. The text passes through the hint-hiding filter before it
 * reaches the frame's hint box.
 */
#include "render/status_text.h"

#include <cmath>

#include "model/model_state.h"
#include "model/names/circuit_numbers.h"
#include "model/names/terminal_name.h"
#include "render/apparatus_look.h"
#include "render/render_hooks.h"

namespace {

bool wired(const std::string& id_name) {
    // The terminal name is the id followed by one mark character (a double-range meter's
    // marks are single characters too).
    for (const Wire& w : model().wires)
        for (const std::string* end : {&w.from_terminal, &w.to_terminal})
            if (!end->empty() && strip_terminal_mark(*end) == id_name) return true;
    return false;
}

std::string meter_line(const Component& c) {
    const std::string name = c.display_name.empty() ? c.id_name : c.display_name;
    const ScaleUnit unit = meter_scale_unit(c);
    // The reading is multiplied by the unit's factor before formatting, so the number matches the
    // unit name appended after it.
    return name + "示数：" + reading_text(meter_reading(c) * unit.factor) + unit.name;
}

std::string multimeter_line(const Component& c) {
    const std::string name = c.display_name.empty() ? c.id_name : c.display_name;
    // Multimeter states 2–6 read resistance, 7–16 voltage and 17–20 current; any other state gives
    // an empty line, which compose_status_message skips.
    if (c.state >= 2 && c.state <= 6) {
        // A resistance that is not finite, or within one of kOverflowSentinel, shows as infinity.
        if (c.measured_resistance >= kOverflowSentinel - 1 || !std::isfinite(c.measured_resistance))
            return name + "示数：∞Ω";
        return name + "示数：" + reading_text(c.measured_resistance) + "Ω";
    }
    if (c.state >= 7 && c.state <= 16) return name + "示数：" + reading_text(c.voltage) + "V";
    if (c.state >= 17 && c.state <= 20) return name + "示数：" + reading_text(c.current) + "A";
    return {};
}

}  // namespace

std::string filter_circuit_hint(int hide, const std::string& text) {
    // Only text holding one of the three circuit marks is replaced; any other text passes
    // unchanged.
    if (hide == 1 && (text.find("回路") != std::string::npos || text.find("畅通") != std::string::npos ||
                      text.find("短接") != std::string::npos))
        return "已隐藏电路提示，双击提示栏恢复显示。";
    return text;
}

std::string reading_text(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= kOverflowSentinel - 1) return "∞";
    // Magnitudes below 1e-9 print as plain 0; otherwise 'g' keeps four significant digits, so
    // 1.23456 gives "1.235" and 12345.6 gives "1.235e+04".
    if (std::fabs(value) < 1e-9) return "0";
    return QString::number(value, 'g', 4).toStdString();
}

std::string compose_status_message() {
    std::string text = model().solver_status_text;
    for (const Component& c : model().components) {
        std::string line;
        if (is_meter_kind(c.kind) && wired(c.id_name)) line = meter_line(c);
        else if (c.kind == "多用表" && wired(c.id_name)) line = multimeter_line(c);
        if (line.empty()) continue;
        if (!text.empty()) text += "\r\n";
        text += line;
    }
    return text;
}

void show_circuit_hint(const std::string& text) { render_hooks().show_hint(filter_circuit_hint(model().hint_hidden, text)); }
