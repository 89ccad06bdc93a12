/*
 * Carries out the delete and paint tools on the experiment area. Wire hits test stored wire points
 * inside a square, not segments. delete_component removes the part's wires, closes the windows
 * showing it and shifts the 1-based multimeter_index and current_component past the removed part.
 * It then re-solves, resets the whole experiment when nothing is left, or only redraws.
 */
#include "editor/delete_paint.h"

#include <cstdlib>

#include "editor/editor_controls.h"
#include "editor/editor_state.h"
#include "editor/instrument_links.h"
#include "editor/tool_box.h"
#include "editor/wire_queries.h"
#include "editor/wire_removal.h"
#include "editor/wiring_state.h"
#include "model/model_state.h"
#include "model/names/one_based.h"
#include "render/experiment_area.h"
#include "render/solve.h"

namespace {
// The first drawn wire with a point in the square of half size h around (x, y), or 0.
int drawn_wire_near(int x, int y, int h) {
    // Only stored points count, so a press midway along a long straight segment hits nothing. The
    // first wire by index wins.
    const auto& wires = model().wires;
    for (size_t i = 0; i < wires.size(); ++i)
        for (const Point& p : wires[i].points)
            if (std::abs(p.x - x) <= h && std::abs(p.y - y) <= h) return static_cast<int>(i) + 1;
    return 0;
}

// An unknown kind leaves every counter unchanged.
void reset_counter(const char* kind) {
    const int slot = counter_index_of_kind(kind);
    if (slot >= 0) model().component_type_counters[static_cast<size_t>(slot)] = 0;
}
}  // namespace

int delete_wire_at_point(int x, int y) {
    const int k = drawn_wire_near(x, y, 10);
    if (k == 0) return 0;
    remove_wire_at(k);
    refresh_wiring_dependent_state();
    solve_circuit();
    return 1;
}

void delete_component(int i) {
    ModelState& m = model();
    if (i < 1 || i > static_cast<int>(m.components.size())) return;
    const std::string id = at1(m.components, i).id_name;
    const std::string kind = at1(m.components, i).kind;

    remove_wires_where([&](const Wire& w) {
        return element_of_terminal(w.from_terminal) == id || element_of_terminal(w.to_terminal) == id;
    });

    // A dial or resistance box window closes only when it is open and shows this part.
    if (m.dial1_meter_name == id && m.dial1_open == 1) close_dial(1);
    if (m.dial2_meter_name == id && m.dial2_open == 1) close_dial(2);
    if (m.resistance_box_name == id && m.resistance_box_open == 1) close_resistance_box();

    if (i == m.multimeter_index) {
        m.multimeter_index = 0;
        editor().held_probe = 0;
        reset_counter("多用表");
        if (m.multimeter_window_open == 1) close_multimeter();
    } else if (i < m.multimeter_index) {
        --m.multimeter_index;
    }

    if (i == m.current_component) {
        m.current_component = 0;
        clear_settings_panel_controls();
    } else if (i < m.current_component) {
        --m.current_component;
    }

    // These kinds' counters return to 0, which lets the press handler accept a new part of the
    // kind.
    if (kind == "电源") reset_counter("电源");
    else if (kind == "二极管") reset_counter("二极管");
    else if (kind == "温变电灯") {
        m.temperature_lamp_present = 0;
        reset_counter("温变电灯");
    }

    erase_at1(m.components, i);

    // With no components left but notes or arrows still present, the area is only redrawn.
    if (!m.components.empty()) {
        refresh_wiring_dependent_state();
        solve_circuit();
    } else if (m.annotations.empty() && m.arrows.empty()) {
        reset_whole_experiment();
        reset_tool_box();
    } else {
        render_experiment_area(AreaCompose::RedrawOnly);
    }
}

int paint_wire_at_point(int x, int y) {
    const int k = drawn_wire_near(x, y, 15);
    if (k == 0) return 0;
    at1(model().wires, k).colour = model().current_colour;
    render_experiment_area(AreaCompose::RedrawOnly);
    return 1;
}
