/*
 * Moves the main window's settings between the settings store and the model globals, and keeps the
 * menu's check marks in step. read_frame_settings brings stored texts into range as it loads them.
 * Each setter normalises its argument, moves the checks, stores its key as text at once, then
 * redraws the area or refreshes the dials. Check marks are found by action name, and an action
 * that is not found is skipped.
 */
#include "app/frame_settings.h"

#include <QAction>
#include <algorithm>

#include "app/main_layout.h"
#include "model/model_state.h"
#include "platform/controls.h"
#include "platform/settings_store.h"
#include "render/experiment_area.h"
#include "render/instruments/instrument_windows.h"

namespace {

QString key(const char* k) { return QString::fromUtf8(k); }

void set_check(const char* action_name, bool checked) {
    if (auto* a = control<QAction>(QString::fromUtf8(action_name))) a->setChecked(checked);
}

// Only the text "1" after trimming counts as on, and a missing key reads as "0": " 1 " is on,
// while "yes" and "2" are off.
int on_off(const char* k) { return SettingsStore::read(key(k), QStringLiteral("0")).trimmed() == QStringLiteral("1") ? 1 : 0; }

void store_on_off(const char* k, int on) { SettingsStore::write(key(k), on ? QStringLiteral("1") : QStringLiteral("0")); }

void redraw() { render_experiment_area(AreaCompose::RedrawOnly); }

}  // namespace

void read_frame_settings() {
    ModelState& m = model();
    // Out-of-range values are clamped rather than dropped: a stored 9 becomes 6, and a stored 1
    // becomes 3.
    m.wire_pen_width = std::clamp(SettingsStore::read_int(key(kKeyWireWidth), 3), 3, 6);
    m.manual_zeroing = on_off(kKeyManualZeroing);
    m.lamp_no_blackening = on_off(kKeyLampNoBlackening);
    m.show_rheostat_letters = on_off(kKeyRheostatLetters);
    // "1" and a missing value mean the small panel; only the empty text asks for the large one.
    m.panel_large = SettingsStore::read(key(kKeyPanelSize), QStringLiteral("1")).isEmpty() ? 1 : 0;
    m.arrow_type = std::clamp(SettingsStore::read_int(key(kKeyArrowType), 0), 0, 1);
    m.arrow_blade_length = std::clamp(SettingsStore::read_int(key(kKeyArrowBlade), 15), 10, 30);
    // The shaft's upper bound comes from the blade clamped on the line before, so the order
    // matters. A blade of 15 allows shafts 1..4 (15/2-3), and a blade of 10 allows 1..2.
    m.arrow_shaft_width = std::clamp(SettingsStore::read_int(key(kKeyArrowShaft), 3), 1, m.arrow_blade_length / 2 - 3);
}

// Each width 3..6 has its own action, named "导线粗细3" to "导线粗细6". The lamp item is checked when
// lamp_no_blackening is off.
void sync_settings_checks() {
    const ModelState& m = model();
    for (int w = 3; w <= 6; ++w)
        set_check(QStringLiteral("导线粗细%1").arg(w).toUtf8().constData(), m.wire_pen_width == w);
    set_check("手动调零", m.manual_zeroing != 0);
    set_check("灯坏效果", m.lamp_no_blackening == 0);
    set_check("显示变阻器的各端点标识", m.show_rheostat_letters != 0);
    set_check("设置面板大", m.panel_large != 0);
    set_check("设置面板小", m.panel_large == 0);
}

void set_wire_pen_width(int width) {
    model().wire_pen_width = std::clamp(width, 3, 6);
    sync_settings_checks();
    SettingsStore::write(key(kKeyWireWidth), QString::number(model().wire_pen_width));
    redraw();
}

void set_manual_zeroing(int on) {
    model().manual_zeroing = on ? 1 : 0;
    sync_settings_checks();
    store_on_off(kKeyManualZeroing, model().manual_zeroing);
    // Open dials show or hide their zero screw at once.
    refresh_instrument_windows();
}

void set_lamp_no_blackening(int on) {
    model().lamp_no_blackening = on ? 1 : 0;
    sync_settings_checks();
    store_on_off(kKeyLampNoBlackening, model().lamp_no_blackening);
    redraw();
}

void set_show_rheostat_letters(int on) {
    model().show_rheostat_letters = on ? 1 : 0;
    sync_settings_checks();
    store_on_off(kKeyRheostatLetters, model().show_rheostat_letters);
    redraw();
}

// The layout runs before the redraw so that the area is drawn at its new size.
void toggle_panel_size() {
    ModelState& m = model();
    m.panel_large = m.panel_large ? 0 : 1;
    layout_main_window();
    redraw();
    // An empty text stores the large panel and "1" the small one, matching how read_frame_settings
    // reads the key.
    SettingsStore::write(key(kKeyPanelSize), m.panel_large ? QString() : QStringLiteral("1"));
    sync_settings_checks();
}
