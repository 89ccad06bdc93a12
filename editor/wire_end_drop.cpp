#include "editor/wire_end_drop.h"

#include <cstdlib>
#include <string>

#include "editor/editor_state.h"
#include "editor/hit_tests.h"
#include "editor/wire_queries.h"
#include "editor/wire_removal.h"
#include "editor/wiring_state.h"
#include "model/meter_ranges.h"
#include "model/model_state.h"
#include "panel/settings_panel.h"
#include "platform/dialogs.h"
#include "render/experiment_area.h"
#include "render/solve.h"

namespace {
// A meter using its other range cuts a refused end back from around range terminal 1 or 2
// (from the meter's origin).
constexpr Point kRefusedRangeCentres[] = {{67, 131}, {97, 131}};
constexpr int kRefusedRangeHalfSize = 80;

// The terminal under the release point: the first component with a terminal there decides.
struct Drop {
    bool terminal_found = false;
    // Back to the fixed terminal, or a second wire between the two.
    bool repeat = false;
    int target = 0;  // the component the end joins, 0 none
    std::string name;
    Point anchor;
};

// `fixed` is the terminal at the wire's other end ("" when that end is free too). A meter
// whose other range is wired refuses the end and cuts the wire's points back from it.
Drop find_drop_terminal(std::vector<Point>& points, const std::string& fixed, int x, int y) {
    ModelState& m = model();
    Drop d;
    for (int i = 1; i <= static_cast<int>(m.components.size()) && !d.terminal_found; ++i) {
        int slot = 0;
        if (hit_test_terminal(i, x, y, d.name, d.anchor.x, d.anchor.y, slot) != 1) continue;
        d.terminal_found = true;
        d.repeat = d.name == fixed || is_duplicate_join(fixed, d.name) == 1;
        Component& c = at1(m.components, i);
        if (!is_double_range_meter(c) || slot == 0) {
            if (!d.repeat) d.target = i;
            continue;
        }
        if (range_accepts(c, slot)) {
            if (d.repeat) continue;
            select_range(c, slot);
            d.target = i;
        } else {
            const Point centre = kRefusedRangeCentres[slot == 1 ? 0 : 1];
            erase_points_near(points, c.x + centre.x, c.y + centre.y, kRefusedRangeHalfSize);
            d.repeat = false;
        }
    }
    return d;
}

// A wire never joins a test lead: an end dropped near a tip is cut back from it.
bool cut_back_from_probe_tip(Wire& w, Point dragged_end) {
    const ModelState& m = model();
    const Component& mm = at1(m.components, m.multimeter_index);
    for (const Point tip : {Point{mm.probe1_x, mm.probe1_y}, Point{mm.probe2_x, mm.probe2_y}})
        if (std::abs(dragged_end.x - tip.x) <= 15 && std::abs(dragged_end.y - tip.y) <= 15) {
            erase_points_near(w.points, tip.x, tip.y, 30);
            return true;
        }
    return false;
}

struct DropResult {
    bool joined = false;
    bool removed = false;
    bool refused_at_probe = false;
};

DropResult drop_wire_end(int index, int x, int y) {
    ModelState& m = model();
    DropResult r;
    if (index < 1 || index > static_cast<int>(m.wires.size()) || at1(m.wires, index).points.empty()) return r;
    Wire& w = at1(m.wires, index);
    const bool last_end_moves = !w.from_terminal.empty() && w.to_terminal.empty();
    const std::string fixed = last_end_moves ? w.from_terminal : w.to_terminal;
    const Point dragged_end = last_end_moves ? w.points.back() : w.points.front();
    const Drop d = find_drop_terminal(w.points, fixed, x, y);
    if (d.target != 0) {
        if (!w.from_terminal.empty()) {
            w.to_terminal = d.name;
            w.points.push_back(d.anchor);
        } else {
            w.from_terminal = d.name;
            w.points.insert(w.points.begin(), d.anchor);
        }
        r.joined = true;
        fill_settings_panel(Surface::ExperimentArea, d.target);
    } else if (d.repeat || fixed.find("多用表") != std::string::npos) {
        remove_wire_at(index);
        r.removed = true;
    }
    if (!d.terminal_found && !r.removed && m.multimeter_index >= 1)
        r.refused_at_probe = cut_back_from_probe_tip(at1(m.wires, index), dragged_end);
    return r;
}

// A wire with a free end whose ends lie less than 70 px apart in both directions, or one left
// without points, is taken away.
bool swept(const Wire& w) {
    if (!w.from_terminal.empty() && !w.to_terminal.empty()) return false;
    if (w.points.empty()) return true;
    const Point f = w.points.front(), l = w.points.back();
    return std::abs(f.x - l.x) < 70 && std::abs(f.y - l.y) < 70;
}
}  // namespace

void end_wire_end_drag(int x, int y) {
    ModelState& m = model();
    const DropResult r = drop_wire_end(editor().dragged_item_index, x, y);
    editor().dragged_item_index = 0;
    const size_t before = m.wires.size();
    remove_wires_where(swept);
    if (m.wires.size() != before || r.removed) refresh_wiring_dependent_state();
    if (r.joined) solve_circuit();
    else render_experiment_area(AreaCompose::RedrawOnly);
    push_undo_if_drag_moved();
    if (r.refused_at_probe)
        dialogs().message_box(QStringLiteral("程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。"),
                              QStringLiteral("提示："), MsgIcon::None, MsgButtons::Ok);
}
