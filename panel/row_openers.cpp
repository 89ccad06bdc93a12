#include "panel/row_openers.h"

#include "model/model_state.h"
#include "panel/panel_hooks.h"
#include "panel/panel_state.h"
#include "panel/panel_widgets.h"
#include "panel/param_dialog.h"
#include "panel/param_modes.h"

namespace {

Component* current_or_null() {
    ModelState& m = model();
    if (m.current_component < 1 || m.current_component > static_cast<int>(m.components.size())) return nullptr;
    return &at1(m.components, m.current_component);
}

void open_in_mode(const char* mode) {
    panel_state().param_dialog_mode = mode;
    open_param_dialog();
}

}  // namespace

void open_rename_dialog() {
    Component* c = current_or_null();
    if (!c || c->id_name.empty()) return;
    panel_state().param_edit_text = c->display_name;
    open_in_mode("修改元件名称");
}

void open_category_dialog() {
    Component* c = current_or_null();
    // The category box is only pressable while enabled; the check guards callers that bypass it.
    if (!c || c->id_name.empty() || !small_enabled(ctl::类别编辑框)) return;
    panel_state().param_edit_text = c->kind;
    open_in_mode("修改元件类别");
}

void open_voltage_row_dialog() {
    Component* c = current_or_null();
    if (!c || !small_enabled(ctl::电压编辑框)) return;
    const char* mode = nullptr;
    if (c->kind == "电源") mode = c->state == 0 ? "修改电源电压" : c->state <= 4 && c->state >= 1 ? "修改干电池数" : c->state > 4 ? "修改蓄电池数" : nullptr;
    else if (c->kind == "二极管") mode = "修改二极管颜色";
    else if (c->kind == "电阻测试") mode = "修改金属丝类别";
    if (!mode) return;
    panel_state().param_old_value = c->emf_or_zero_angle;
    open_in_mode(mode);
}

void open_resistance_row_dialog() {
    Component* c = current_or_null();
    if (!c || !small_enabled(ctl::电阻值编辑框) || panel_state().values_box_picture != 1) return;
    const std::string& k = c->kind;
    if (k == "电阻箱") {
        model().resistance_box_name = c->id_name;
        panel_hooks().show_resistance_box_window(c->display_name + "设置面板");
        return;
    }
    const char* mode = k == "流计单"                     ? "修改电流计内阻"
                       : k == "流表单" || k == "流表双" ? "修改电流表内阻"
                       : k == "压表单" || k == "压表双" ? "修改电压表内阻"
                       : k == "电源"                     ? "修改电源内阻"
                       : k == "温变电灯"                 ? "修改常温阻值"
                       : k == "电灯"                     ? "修改电灯阻值"
                                                         : "修改电阻值";
    PanelState& p = panel_state();
    p.param_old_value = k == "温变电灯" ? c->power_temperature_or_angle : c->resistance;
    if (k == "温变电灯" || k == "电灯") p.param_old_rated_voltage = c->rated_voltage_or_range;
    open_in_mode(mode);
}

void open_state_row_dialog() {
    Component* c = current_or_null();
    if (!c || !small_enabled(ctl::触点位编辑框)) return;
    if (c->kind != "电灯" && c->kind != "温变电灯" && c->kind != "电阻") return;
    panel_state().param_old_value = c->state;
    open_in_mode("修改元件状态");
}

void open_rated_voltage_row_dialog() {
    Component* c = current_or_null();
    if (!c || !small_enabled(ctl::额压编辑框)) return;
    const std::string caption = small_text(ctl::额压标签);
    const bool lamp = c->kind == "电灯" || c->kind == "温变电灯";
    const char* mode = caption == "额定电压(V)：" ? (lamp ? "修改电灯额定电压" : "修改额定电压")
                       : caption == "长度（cm)："  ? "修改金属丝长度"
                                                   : nullptr;
    if (!mode) return;
    PanelState& p = panel_state();
    p.param_old_rated_voltage = c->rated_voltage_or_range;
    if (c->kind == "电灯") p.param_old_value = c->resistance;
    else if (c->kind == "温变电灯") p.param_old_value = c->power_temperature_or_angle;
    open_in_mode(mode);
}

void open_rated_current_row_dialog() {
    Component* c = current_or_null();
    if (!c || !small_enabled(ctl::额流编辑框)) return;
    const std::string caption = small_text(ctl::额流标签);
    PanelState& p = panel_state();
    if (caption == "额定电流(A)：" || caption == "直径（mm)：") {
        p.param_old_value = c->rated_current_or_range;
        open_in_mode(caption == "直径（mm)：" ? "修改金属丝直径" : "修改额定电流");
    } else if (caption == "额定功率(W)：") {
        p.param_old_value = c->power_temperature_or_angle;
        open_in_mode("修改额定功率");
    }
}

void open_flask_resistance_dialog() {
    Component* c = current_or_null();
    if (!c) return;
    // The old value is recorded here too, so the undo decision compares with this flask.
    panel_state().param_old_value = c->resistance;
    open_in_mode("修改电阻值");
}

void open_hand_rename_dialog() {
    ModelState& m = model();
    if (m.hand_selected < 1 || m.hand_selected > static_cast<int>(m.hand_components.size())) return;
    panel_state().param_edit_text = at1(m.hand_components, m.hand_selected).display_name;
    open_in_mode(kBoardRenameMode);
}
