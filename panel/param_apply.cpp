#include "panel/param_apply.h"

#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "model/kinds.h"
#include "model/model_state.h"
#include "model/names/circuit_numbers.h"
#include "model/undo_snapshot.h"
#include "panel/number_text.h"
#include "panel/panel_hooks.h"
#include "panel/panel_state.h"
#include "panel/panel_view.h"
#include "panel/panel_widgets.h"
#include "panel/param_dialog.h"
#include "panel/resistance_bench.h"
#include "panel/settings_panel.h"
#include "panel/typed_value.h"
#include "platform/dialogs.h"
#include "render/solve.h"

namespace {

bool changed(double a, double b) { return std::fabs(a - b) > kTolerance; }
bool greater(double a, double bound) { return a - bound > kTolerance; }

Component& current() { return at1(model().components, model().current_component); }

void close_dialog() {
    if (ParamDialog* d = current_param_dialog()) d->accept();
}

void refuse(const char* message, const char* title) {
    show_message(QString::fromUtf8(message), QString::fromUtf8(title), MsgIcon::Information);
    if (ParamDialog* d = current_param_dialog()) d->restart_entry();
}

void undo_if(bool was_changed) {
    if (was_changed) push_undo_snapshot();
}

constexpr std::string_view kIdeal = "理想";

std::string without_ideal_mark(std::string id) {
    for (size_t at = id.find(kIdeal); at != std::string::npos; at = id.find(kIdeal)) id.erase(at, kIdeal.size());
    return id;
}

void make_meter_ideal(Component& c) {
    if (c.id_name.find(kIdeal) == std::string::npos) change_component_identifier(c, std::string(kIdeal) + c.id_name);
}

void make_meter_real(Component& c) {
    if (c.id_name.find(kIdeal) != std::string::npos) change_component_identifier(c, without_ideal_mark(c.id_name));
}

// Table of the list-only modes: cells, metal and diode colour.
bool apply_list_only(const std::string& mode, int item) {
    const bool cells = mode == "修改干电池数" || mode == "修改蓄电池数";
    if (!cells && mode != "修改金属丝类别" && mode != "修改二极管颜色") return false;
    Component& c = current();
    const double old = panel_state().param_old_value;
    if (item < 0) {
        close_dialog();
        return true;
    }
    const int n = item + 1;
    if (mode == "修改干电池数") {
        c.state = n;
        c.emf_or_zero_angle = 1.5 * n;
        set_pair_text(ctl::电压编辑框, integer_text(n));
    } else if (mode == "修改蓄电池数") {
        c.state = n + 4;
        c.emf_or_zero_angle = 2.0 * n;
        set_pair_text(ctl::电压编辑框, integer_text(n));
    } else if (mode == "修改金属丝类别") {
        c.emf_or_zero_angle = n;
        c.resistance = compute_wire_resistance(n, c.rated_voltage_or_range, c.rated_current_or_range);
        set_pair_text(ctl::电压编辑框, metal_name(n));
        if (c.params_hidden == 0) set_pair_text(ctl::电阻值编辑框, six_decimal_text(c.resistance));
    } else {
        c.emf_or_zero_angle = item;
        set_pair_text(ctl::电压编辑框, diode_colour_name(item));
    }
    undo_if(changed(c.emf_or_zero_angle, old));
    if (mode == "修改金属丝类别") solve_circuit();
    else render_experiment_area(0);
    close_dialog();
    return true;
}

// The list path: a common value, or the ideal value of a meter.
void apply_common_value(const std::string& mode, int item) {
    Component& c = current();
    const PanelState& p = panel_state();
    auto pick = [item](std::initializer_list<double> values) -> std::optional<double> {
        if (item < 0 || item >= static_cast<int>(values.size())) return std::nullopt;
        return *(values.begin() + item);
    };
    bool was_changed = false;
    if (mode == "修改电源内阻" || mode == "修改电阻值") {
        const auto v = mode == "修改电源内阻" ? pick({0, 1, 2, 5, 10})
                       : c.kind == "变阻器"   ? pick({10, 20, 50, 100, 200})
                                              : pick({1, 2, 5, 10, 20});
        if (v) c.resistance = *v;
        was_changed = changed(c.resistance, p.param_old_value);
    } else if (mode == "修改电流表内阻" || mode == "修改电流计内阻" || mode == "修改电压表内阻") {
        make_meter_ideal(c);
        c.resistance = 0;
        was_changed = changed(c.resistance, p.param_old_value);
    } else if (mode == "修改电灯额定电压" || mode == "修改常温阻值" || mode == "修改电灯阻值") {
        const auto r = pick({8, 12});
        const auto rated = pick({2.5, 3.8});
        double& first = c.kind == "温变电灯" ? c.power_temperature_or_angle : c.resistance;
        if (r && rated) {
            first = *r;
            c.rated_voltage_or_range = *rated;
        }
        was_changed = changed(first, p.param_old_value) || changed(c.rated_voltage_or_range, p.param_old_rated_voltage);
    } else if (mode == "修改额定电压") {
        const auto v = c.kind == "压表单" ? pick({10, 15, 30, 60, 300}) : pick({1.5, 3, 4.5, 6, 10});
        if (v) c.rated_voltage_or_range = *v;
        was_changed = changed(c.rated_voltage_or_range, p.param_old_rated_voltage);
    } else if (mode == "修改额定电流") {
        if (const auto v = pick({0.003, 1, 3, 6, 10})) c.rated_current_or_range = *v;
        was_changed = changed(c.rated_current_or_range, p.param_old_value);
    } else if (mode == "修改额定功率") {
        if (const auto v = pick({1, 2, 3, 5, 10})) c.power_temperature_or_angle = *v;
        if (c.power_temperature_or_angle != 0.0)
            c.resistance = c.rated_voltage_or_range * c.rated_voltage_or_range / c.power_temperature_or_angle;
        was_changed = changed(c.power_temperature_or_angle, p.param_old_value);
    }
    undo_if(was_changed);
    solve_circuit();
    fill_settings_panel(Surface::ExperimentArea, model().current_component);
    close_dialog();
}

void finish_typed(bool was_changed, bool refill_first) {
    undo_if(was_changed);
    if (refill_first) fill_settings_panel(Surface::ExperimentArea, model().current_component);
    solve_circuit();
    close_dialog();
}

// "0" or "≈0" typed.
void apply_typed_zero(const std::string& mode) {
    Component& c = current();
    const PanelState& p = panel_state();
    if (mode == "修改电源内阻" || mode == "修改电流计内阻" || mode == "修改电流表内阻") {
        if (mode != "修改电源内阻") make_meter_ideal(c);
        c.resistance = 0;
        set_pair_text(ctl::电阻值编辑框, mode == "修改电源内阻" ? "0" : "≈0");
        set_pair_text_colour(ctl::电阻值编辑框, 0);
        finish_typed(changed(c.resistance, p.param_old_value), false);
    } else if (mode == "修改金属丝长度") {
        set_bench_wire_length(c, 0.0);
        finish_typed(changed(c.rated_voltage_or_range, p.param_old_rated_voltage), true);
    } else if (mode == "修改电源电压" || mode == "修改电阻值" || mode == "修改常温阻值" || mode == "修改电灯阻值" ||
               mode == "修改电灯额定电压" || mode == "修改额定电压" || mode == "修改额定电流" || mode == "修改额定功率" ||
               mode == "修改金属丝直径" || mode == "修改电压表内阻") {
        refuse(kZeroMessage, "提示：");
    } else {
        refuse(kBadInputMessage, "提示");
    }
}

// A typed number v (already known to be finite and above zero); t is the de-spaced text.
void apply_typed_number(const std::string& mode, double v, const std::string& t) {
    Component& c = current();
    const PanelState& p = panel_state();
    if (mode == "修改金属丝长度") {
        c.rated_voltage_or_range = v;
        set_bench_wire_length(c, v);
        finish_typed(changed(c.rated_voltage_or_range, p.param_old_rated_voltage), true);
    } else if (mode == "修改金属丝直径") {
        c.rated_current_or_range = v;
        c.resistance = compute_wire_resistance(metal_code(c.emf_or_zero_angle), c.rated_voltage_or_range, v);
        finish_typed(changed(c.rated_current_or_range, p.param_old_value), true);
    } else if (mode == "修改电源内阻" || mode == "修改电流计内阻" || mode == "修改电流表内阻" || mode == "修改电压表内阻") {
        if (mode != "修改电源内阻") make_meter_real(c);
        c.resistance = v;
        set_pair_text(ctl::电阻值编辑框, t);
        set_pair_text_colour(ctl::电阻值编辑框, 255);
        finish_typed(changed(c.resistance, p.param_old_value), false);
    } else if (mode == "修改电源电压") {
        c.emf_or_zero_angle = v;
        set_pair_text(ctl::电压编辑框, t);
        finish_typed(changed(c.emf_or_zero_angle, p.param_old_value), false);
    } else if (mode == "修改电阻值" || mode == "修改电灯阻值") {
        c.resistance = v;
        set_pair_text(ctl::电阻值编辑框, t);
        finish_typed(changed(v, p.param_old_value), false);
    } else if (mode == "修改常温阻值") {
        c.power_temperature_or_angle = v;
        set_pair_text(ctl::电阻值编辑框, t);
        finish_typed(changed(v, p.param_old_value), false);
    } else if (mode == "修改额定电压" || mode == "修改电灯额定电压") {
        c.rated_voltage_or_range = v;
        set_pair_text(ctl::额压编辑框, t);
        finish_typed(changed(c.rated_voltage_or_range, p.param_old_rated_voltage), false);
    } else if (mode == "修改额定电流") {
        c.rated_current_or_range = v;
        set_pair_text(ctl::额流编辑框, t);
        finish_typed(changed(c.rated_current_or_range, p.param_old_value), false);
    } else if (mode == "修改额定功率") {
        c.resistance = c.rated_voltage_or_range * c.rated_voltage_or_range / v;
        c.power_temperature_or_angle = v;
        set_pair_text(ctl::额流编辑框, t);
        finish_typed(changed(c.power_temperature_or_angle, p.param_old_value), false);
    } else {
        close_dialog();
    }
}

void apply_typed_value(ParamDialog& d, const std::string& mode) {
    const bool name_mode = mode == "修改元件名称" || mode == "修改手绘元件名称";
    if (!d.input_radio->isChecked()) {
        close_dialog();
        return;
    }
    const std::string raw = d.entry->text().toStdString();
    const std::string t = remove_spaces(raw);
    if (name_mode) {
        apply_name_change(t);
        return;
    }
    if (raw.empty()) {
        close_dialog();
        return;
    }
    if (t.empty()) {
        refuse(kBadInputMessage, "提示");
        return;
    }
    if (t == "0" || t == "≈0") {
        apply_typed_zero(mode);
        return;
    }
    const double v = leading_number(t);
    // A value too large for a double is refused like any other unreadable text.
    if (!std::isfinite(v)) {
        refuse(kBadInputMessage, "提示");
        return;
    }
    if (!greater(v, kTolerance)) {
        if ((t == "∞" || t == "无穷大") && mode == "修改电压表内阻") {
            Component& c = current();
            make_meter_ideal(c);
            c.resistance = 0;
            set_pair_text(ctl::电阻值编辑框, "∞");
            set_pair_text_colour(ctl::电阻值编辑框, 0);
            finish_typed(changed(c.resistance, panel_state().param_old_value), false);
        } else {
            refuse(kBadInputMessage, "提示");
        }
        return;
    }
    if (mode == "修改金属丝长度" && greater(v, 82.4)) {
        refuse(kLengthMessage, "提示：");
        return;
    }
    if (mode == "修改金属丝直径" && greater(v, 3.0)) {
        refuse(kDiameterMessage, "提示：");
        return;
    }
    apply_typed_number(mode, v, t);
}

bool valid_target(const std::string& mode) {
    const ModelState& m = model();
    if (mode == "修改手绘元件名称") return m.hand_selected >= 1 && m.hand_selected <= static_cast<int>(m.hand_components.size());
    return m.current_component >= 1 && m.current_component <= static_cast<int>(m.components.size());
}

}  // namespace

void apply_parameter_dialog() {
    ParamDialog* d = current_param_dialog();
    if (!d) return;
    const std::string mode = panel_state().param_dialog_mode;
    if (!valid_target(mode)) {
        close_dialog();
        return;
    }
    const int item = d->common_list->currentIndex();
    if (apply_list_only(mode, item)) return;
    if (mode == "修改元件状态") {
        apply_state_change(item);
        return;
    }
    if (mode == "修改元件类别") {
        apply_category_change(item);
        return;
    }
    if (d->common_radio->isVisibleTo(d) && d->common_radio->isChecked()) {
        apply_common_value(mode, item);
        return;
    }
    apply_typed_value(*d, mode);
}

void rename_component_wire_ends(const Component& c, const std::string& new_id) {
    const std::string up = c.id_name + "∧", down = c.id_name + "∨";
    for (Wire& w : model().wires) {
        for (std::string* end : {&w.from_terminal, &w.to_terminal}) {
            if (*end == up) *end = new_id + "∧";
            else if (*end == down) *end = new_id + "∨";
        }
    }
}

bool change_component_identifier(Component& c, const std::string& new_id) {
    ModelState& m = model();
    // Terminals name their part by identifier: a name another part carries (only a file could
    // hold such a pair, "电流表3" beside "理想电流表3") would join the two.
    if (identifier_in_use(m.components, new_id, &c)) return false;
    rename_component_wire_ends(c, new_id);
    int dial = 0;
    if (m.dial1_open == 1 && m.dial1_meter_name == c.id_name) {
        m.dial1_meter_name = new_id;
        dial = 1;
    } else if (m.dial2_open == 1 && m.dial2_meter_name == c.id_name) {
        m.dial2_meter_name = new_id;
        dial = 2;
    }
    c.id_name = new_id;
    // The dial's caption names the meter.
    if (dial) panel_hooks().update_dial_window(dial);
    return true;
}

void give_meter_ideal_identifier(Component& meter) {
    change_component_identifier(meter, std::string(kIdeal) + without_ideal_mark(meter.id_name));
}
