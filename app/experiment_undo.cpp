#include "app/experiment_undo.h"

#include "app/experiment_files.h"
#include "app/frame_settings.h"
#include "model/experiment_text.h"
#include "model/model_state.h"
#include "model/unsaved_changes.h"
#include "panel/settings_panel.h"
#include "platform/settings_store.h"
#include "render/instruments/instrument_windows.h"
#include "render/solve.h"

namespace {

// A snapshot also carries two settings; when undo changes them, the menu and the store follow
// so that what is checked is what the next start reads.
void restore_setting(int& global, int value, const char* key) {
    value = value ? 1 : 0;
    if (global == value) return;
    global = value;
    SettingsStore::write(QString::fromUtf8(key), value ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace

void undo_experiment() {
    ModelState& m = model();
    if (m.undo_stack.size() <= 1) return;
    const UndoSnapshot top = m.undo_stack.below_top();
    // A snapshot that cannot be read leaves the area as it stands: emptied, a following save
    // would write the empty drawing over the file.
    if (!replace_with_circuit_text(top.text("操作文本"), Surface::ExperimentArea, [] { reset_experiment(false); }))
        return;
    m.undo_stack.pop();
    restore_setting(m.lamp_no_blackening, top.integer("灯坏效果"), kKeyLampNoBlackening);
    restore_setting(m.manual_zeroing, top.integer("是否调零"), kKeyManualZeroing);
    sync_settings_checks();
    m.current_component = top.integer("当前实物元件号");
    m.dial1_meter_name = top.text("右击电表名1");
    m.dial2_meter_name = top.text("右击电表名2");
    m.next_dial_window = top.integer("当前表盘窗号");
    m.resistance_box_name = top.text("右击电阻箱名");
    m.multimeter_window_open = top.integer("有多用表窗");
    sync_instrument_windows_with_model();
    solve_circuit();
    if (m.current_component < 0 || m.current_component > static_cast<int>(m.components.size()))
        m.current_component = 0;
    if (m.current_component > 0) fill_settings_panel(Surface::ExperimentArea, m.current_component);
    report_experiment_modified();
}
