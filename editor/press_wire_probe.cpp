// The left press cases that join things to terminals: the wire tool, and putting down a
// picked multimeter test lead.
#include <cstdlib>

#include "editor/canvas_handlers.h"
#include "editor/editor_controls.h"
#include "editor/editor_state.h"
#include "editor/hit_tests.h"
#include "editor/tool_box.h"
#include "editor/wire_finish.h"
#include "editor/wire_queries.h"
#include "editor/wire_removal.h"
#include "editor/wiring_state.h"
#include "model/canvas_state.h"
#include "model/meter_ranges.h"
#include "model/model_state.h"
#include "model/undo_snapshot.h"
#include "panel/panel_widgets.h"
#include "panel/settings_panel.h"
#include "platform/dialogs.h"
#include "render/drawing_primitives.h"
#include "render/experiment_area.h"
#include "render/solve.h"

namespace {
// The pair's two copies (small and large panel) are disabled together.
void disable_pair(PanelPair base) { set_pair_enabled(base, false); }

// A square box test: |dx| and |dy| must each be at most h.
bool near(int x, int y, int px, int py, int h) { return std::abs(x - px) <= h && std::abs(y - py) <= h; }
}  // namespace

void press_with_wire_tool(int x, int y) {
    ModelState& m = model();
    CanvasState& cs = canvas_state();
    EditorState& e = editor();
    // The panel is switched to its first tab before anything else, even when the press hits
    // nothing.
    set_panel_tabs(0);
    if (m.components.empty()) return;
    bool hit = false;
    std::string end_name;
    int ax = 0, ay = 0;
    // Only the first terminal in list order is taken; the break below stops at it.
    for (int i = 1; i <= static_cast<int>(m.components.size()); ++i) {
        std::string name;
        int slot = 0;
        if (hit_test_terminal(i, x, y, name, ax, ay, slot) != 1) continue;
        hit = true;
        Component& c = at1(m.components, i);
        if (is_double_range_meter(c)) {
            if (range_accepts(c, slot)) {
                if (slot != 0) select_range(c, slot);
                end_name = name;
            } else {
                // The meter is on its other range, so the press cancels any wire being drawn.
                // end_name stays empty, so no wire starts or ends here.
                cancel_wire();
                refresh_wiring_dependent_state();
            }
            fill_settings_panel(Surface::ExperimentArea, i);
            // For a double-range meter, the panel's class box is disabled; other kinds get
            // apply_wiring_locks instead.
            disable_pair(ctl::类别编辑框);
        } else {
            end_name = name;
            fill_settings_panel(Surface::ExperimentArea, i);
            apply_wiring_locks(at1(m.components, i), true);
        }
        break;
    }
    if (hit && !end_name.empty()) {
        // A second terminal press ends the draft at that terminal. A first one starts a draft from
        // the terminal anchor to the press point, drawn on the back canvas.
        if (cs.wire_in_progress == 1) {
            cs.wire_in_progress = 0;
            finish_wire(end_name, ax, ay);
        } else {
            cs.wire_in_progress = 1;
            cs.wire_draft_points.clear();
            e.wire_start_terminal = end_name;
            cs.wire_draft_points.push_back({ax, ay});
            cs.wire_draft_points.push_back({x, y});
            draw_wire_polyline(cs.wire_draft_points, m.wire_pen_width, m.current_colour);
            show_back_canvas();
        }
        return;
    }
    if (!hit && m.multimeter_index >= 1) {
        const Component& mm = at1(m.components, m.multimeter_index);
        // A press within 20 pixels of either test-lead tip is refused: any draft wire is
        // cancelled, the pointer tool is selected and the user gets an explanation.
        if (near(x, y, mm.probe2_x, mm.probe2_y, 20) || near(x, y, mm.probe1_x, mm.probe1_y, 20)) {
            if (cs.wire_in_progress == 1) cancel_wire();
            fill_settings_panel(Surface::ExperimentArea, m.multimeter_index);
            select_pointer_tool();
            dialogs().message_box(QStringLiteral("程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。"),
                                  QStringLiteral("提示"), MsgIcon::None, MsgButtons::Ok);
            return;
        }
    }
    if (!hit && cs.wire_in_progress == 1) {
        cs.wire_in_progress = 0;
        const Point first = cs.wire_draft_points.empty() ? Point{x, y} : cs.wire_draft_points.front();
        // A blank press close to the draft's start, under 50 pixels on both axes, discards the
        // draft. From (100,100), a press at (140,130) discards it, while a press at (160,100) ends
        // a free wire there.
        if (std::abs(x - first.x) < 50 && std::abs(y - first.y) < 50) {
            cs.wire_draft_points.clear();
            e.wire_start_terminal.clear();
            refresh_wiring_dependent_state();
            render_experiment_area(AreaCompose::RedrawOnly);
        } else {
            finish_wire("", x, y);
        }
    }
}

void put_down_held_probe(int x, int y) {
    ModelState& m = model();
    EditorState& e = editor();
    if (m.multimeter_index < 1 || m.multimeter_index > static_cast<int>(m.components.size())) {
        // There is no valid multimeter, so whatever lead was held is simply dropped.
        e.held_probe = 0;
        return;
    }
    const int lead = e.held_probe;
    const std::string n = lead == 1 ? kProbe1Terminal : kProbe2Terminal;
    const std::string other = lead == 1 ? kProbe2Terminal : kProbe1Terminal;
    auto meter = [&]() -> Component& { return at1(m.components, m.multimeter_index); };
    // The tip coordinates are references into the meter record, so assigning px, py or qx, qy
    // below moves the tips themselves.
    auto tip = [&](int which) -> std::pair<int&, int&> {
        Component& c = meter();
        return which == 1 ? std::pair<int&, int&>{c.probe1_x, c.probe1_y} : std::pair<int&, int&>{c.probe2_x, c.probe2_y};
    };
    auto [px, py] = tip(lead);
    auto [qx, qy] = tip(lead == 1 ? 2 : 1);

    // Tips together: the other lead keeps the shared contacts.
    if (px == qx && py == qy)
        for (Wire& w : m.wires) {
            // Contacts are handed to the other lead, except on a wire that already joins the two
            // leads, which keeps its ends.
            if (w.from_terminal == n && w.to_terminal != other) w.from_terminal = other;
            else if (w.to_terminal == n && w.from_terminal != other) w.to_terminal = other;
        }

    bool lifted = false;
    for (Wire& w : m.wires) {
        std::string* end = w.from_terminal == n ? &w.from_terminal : w.to_terminal == n ? &w.to_terminal : nullptr;
        if (!end) continue;
        lifted = true;
        // Every contact of the held lead is lifted. A wire with points keeps its shape and gets a
        // free end; a direct contact without points is removed on the next line.
        if (!w.points.empty()) end->clear();
    }
    remove_wires_where([&](const Wire& w) { return w.points.empty() && (w.from_terminal == n || w.to_terminal == n); });
    refresh_wiring_dependent_state();

    int target = 0;
    // Within 6 pixels of the other tip, the target is the other lead. Otherwise the press is
    // tested against both handles, so a press on the held lead's own handle gives target == lead.
    if (near(x, y, qx, qy, 6)) target = lead == 1 ? 2 : 1;
    else target = hit_test_probe(m.multimeter_index, x, y);

    if (target == lead) {
        // The lead stays picked; contacts it lost above must still reach the circuit and undo.
        if (lifted) {
            solve_circuit();
            push_undo_snapshot();
        }
        return;
    }
    if (target != 0) {
        // The leads are touched together: the held tip moves onto the other tip and a pointless
        // wire joins the two lead terminals.
        px = qx;
        py = qy;
        m.wires.push_back(Wire{0, {}, 0, kProbe1Terminal, kProbe2Terminal});
        e.held_probe = 0;
        solve_circuit();
        push_undo_snapshot();
        return;
    }

    bool terminal_hit = false;
    std::string end_name;
    for (int i = 1; i <= static_cast<int>(m.components.size()) && !terminal_hit; ++i) {
        std::string name;
        int ax = 0, ay = 0, slot = 0;
        if (hit_test_terminal(i, x, y, name, ax, ay, slot) != 1) continue;
        terminal_hit = true;
        Component& c = at1(m.components, i);
        if (is_double_range_meter(c) && !range_accepts(c, slot)) {
            // The meter is on its other range: the tip is parked 30 pixels above the terminal and
            // joins nothing. The loop still ends, because terminal_hit is already set.
            px = ax;
            py = ay - 30;
            continue;
        }
        if (is_double_range_meter(c) && slot != 0) select_range(c, slot);
        end_name = name;
        fill_settings_panel(Surface::ExperimentArea, i);
        if (c.kind == "电源") disable_pair(ctl::触点位编辑框);
        if (!end_name.empty()) {
            px = ax;
            py = ay;
            // A direct contact between the lead and the terminal is stored as a wire with no
            // points.
            m.wires.push_back(Wire{0, {}, 0, n, end_name});
        }
    }

    bool wire_end_hit = false;
    if (!terminal_hit)
        for (Wire& w : m.wires) {
            // Only wires with points and at least one free end are candidates; the first free end
            // within 20 pixels takes the lead, and the tip snaps onto it.
            if (w.points.empty() || (!w.from_terminal.empty() && !w.to_terminal.empty())) continue;
            const Point f = w.points.front(), l = w.points.back();
            if (w.from_terminal.empty() && near(x, y, f.x, f.y, 20)) {
                px = f.x;
                py = f.y;
                w.from_terminal = n;
                wire_end_hit = true;
                break;
            }
            if (w.to_terminal.empty() && near(x, y, l.x, l.y, 20)) {
                px = l.x;
                py = l.y;
                w.to_terminal = n;
                wire_end_hit = true;
                break;
            }
        }
    if (!terminal_hit && !wire_end_hit) {
        px = x;
        py = y;
    }
    e.held_probe = 0;
    // The circuit is solved only when some contact was made or lifted; otherwise a redraw is
    // enough. An undo step is pushed either way, since the tip has moved.
    if (terminal_hit || wire_end_hit || lifted) solve_circuit();
    else render_experiment_area(AreaCompose::RedrawOnly);
    push_undo_snapshot();
}
