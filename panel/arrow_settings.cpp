/*
 * Keeps the three arrow settings in step across model(), the settings store and the panel. Each
 * step clamps the new value, then writes model(), the paired edit box and the store, and finally
 * redraws the samples of both sizes.
 */
#include "panel/arrow_settings.h"

#include <algorithm>
#include <cmath>

#include "model/model_state.h"
#include "panel/panel_widgets.h"
#include "panel/typed_value.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "platform/settings_store.h"
#include "render/drawing_primitives.h"
#include "model/names/circuit_numbers.h"

namespace {

// A box's text read as a number and cut toward zero; text that is no number reads as 0.
int truncated(const std::string& text) {
    const double v = leading_number(text);
    // Infinities map to the ends of the range. NaN is not above 0, so it maps to -1000000. The
    // clamp keeps the cast inside int.
    if (!std::isfinite(v)) return v > 0 ? 1000000 : -1000000;
    return static_cast<int>(std::clamp(v, -1e6, 1e6));
}

void store(const char* key, int value) { SettingsStore::write(QString::fromLatin1(key), QString::number(value)); }

void show_limit_hint(int limit) { show_hint("当前箭刃长对应的箭柄粗上限值为" + std::to_string(limit) + "。"); }

}  // namespace

// Integer halving: blade 15 allows 4, blade 10 allows 2 and blade 30 allows 12.
int shaft_width_limit(int blade_length) { return blade_length / 2 - 3; }

void read_arrow_settings() {
    ModelState& m = model();
    const int type = SettingsStore::read_int(QStringLiteral("SWJLX"), 0);
    m.arrow_type = type == 1 ? 1 : 0;
    m.arrow_blade_length = std::clamp(SettingsStore::read_int(QStringLiteral("SWJRC"), 15), 10, 30);
    // The blade is clamped first, so its limit is at least 2 and the clamp's upper bound stays
    // above its lower one.
    m.arrow_shaft_width = std::clamp(SettingsStore::read_int(QStringLiteral("SWJBC"), 3), 1,
                                     shaft_width_limit(m.arrow_blade_length));
}

void step_arrow_type(int step) {
    ModelState& m = model();
    m.arrow_type += step;
    if (m.arrow_type > 1) m.arrow_type = 0;
    else if (m.arrow_type < 0) m.arrow_type = 1;
    store("SWJLX", m.arrow_type);
    draw_arrow_samples(true);
}

void step_arrow_blade_length(int step, const std::string& blade_text, const std::string& shaft_text) {
    ModelState& m = model();
    const int b = std::clamp(truncated(blade_text) + step, 10, 30);
    m.arrow_blade_length = b;
    set_pair_text(ctl::实物箭刃编辑框, std::to_string(b));
    store("SWJRC", b);
    const int limit = shaft_width_limit(b);
    // With shaft 4 and the blade stepped down to 12, the limit is 3 and the shaft is cut to 3.
    // Otherwise model()'s shaft width is left as it was.
    if (leading_number(shaft_text) - limit > kTolerance) {
        set_pair_text(ctl::实物箭柄编辑框, std::to_string(limit));
        m.arrow_shaft_width = limit;
        // Stored too, so the next start does not read a width the blade cannot carry.
        store("SWJBC", limit);
    }
    draw_arrow_samples(true);
    show_limit_hint(limit);
}

void step_arrow_shaft_width(int step, const std::string& shaft_text) {
    ModelState& m = model();
    int w = truncated(shaft_text) + step;
    // The limit comes from the blade length in model(), not from the blade box.
    const int limit = shaft_width_limit(m.arrow_blade_length);
    if (w < 1) w = 1;
    else if (w > limit) w = limit;
    m.arrow_shaft_width = w;
    set_pair_text(ctl::实物箭柄编辑框, std::to_string(w));
    store("SWJBC", w);
    draw_arrow_samples(true);
    show_limit_hint(limit);
}

void draw_arrow_sample(int large, bool clear) {
    const ModelState& m = model();
    auto* canvas = large ? control<CanvasWidget>(ctl::实物箭头画板大) : control<CanvasWidget>(ctl::实物箭头画板小);
    if (!canvas) return;
    canvas->sync_canvas_size();
    if (clear) canvas->canvas().clear(0xFFFFFF);
    // The large sample gets 90 where the small one gets 48, matching their canvases, which are 101
    // and 57 wide.
    draw_arrow(canvas->canvas(), m.arrow_type, m.current_colour, m.arrow_blade_length, m.arrow_shaft_width, 0, 16,
               large ? 90 : 48, 0);
    canvas->update();
}

void draw_arrow_samples(bool clear) {
    for (int large = 0; large <= 1; ++large) draw_arrow_sample(large, clear);
}
