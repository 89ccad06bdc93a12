/*
 * Finds what lies under the pointer on the experiment area: terminals, component bodies, test-lead
 * handles, arrows, notes and wire points. Components are looked up by 1-based index, and a bad
 * index simply misses. pick_wire_end goes beyond testing: depending on where the press lands, it
 * may free a wire end, remove a wire, re-solve the circuit and redraw. Its result tells the select
 * press which wire is chosen and which drag gesture to begin.
 */
#include "editor/hit_tests.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "editor/wire_queries.h"
#include "editor/wiring_state.h"
#include "model/apparatus_geometry.h"
#include "model/meter_ranges.h"
#include "model/model_state.h"
#include "render/experiment_area.h"
#include "render/solve.h"

namespace {
const Component* component_at(int index) {
    const auto& list = model().components;
    // The index is 1-based; 0, negative numbers or anything past the end give nullptr, so every
    // caller below returns "no hit".
    if (index < 1 || index > static_cast<int>(list.size())) return nullptr;
    return &at1(list, index);
}

// This tests a square of half-width h around p, not a circle: (p.x+h, p.y+h) still counts as near.
bool near(const Point& p, int px, int py, int h) { return std::abs(p.x - px) <= h && std::abs(p.y - py) <= h; }

// The press is near one end of wire `index` (its first end when at_first): grabs that end,
// freeing it first when both ends are joined, or removes the wire when only that end is
// joined; nothing when both ends are free.
std::optional<WirePick> pick_end(int index, bool at_first) {
    Wire& w = at1(model().wires, index);
    std::string& picked = at_first ? w.from_terminal : w.to_terminal;
    const std::string& other = at_first ? w.to_terminal : w.from_terminal;
    // The other end is joined, so the wire stays in the circuit: the picked end is cleared and the
    // gesture starts with a copy of the wire's points. The circuit is only re-solved when that end
    // actually was joined.
    if (!other.empty()) {
        const bool freed = !picked.empty();
        picked.clear();
        WirePick grab{index, editor_gesture::WireEnd{w.points, {}}};
        if (freed) {
            refresh_wiring_dependent_state();
            solve_circuit();
        }
        return grab;
    }
    if (picked.empty()) return std::nullopt;
    // Only the picked end was joined. Grabbing it would leave a wire with no joined end, so the
    // wire is removed and an empty pick (no wire, no gesture) comes back.
    remove_wire_at(index);
    refresh_wiring_dependent_state();
    render_experiment_area(AreaCompose::RedrawOnly);
    return WirePick{};
}
}  // namespace

int hit_test_terminal(int index, int px, int py, std::string& name, int& anchor_x, int& anchor_y, int& slot) {
    const Component* c = component_at(index);
    if (!c) return 0;
    const auto t = terminal_at(*c, px, py);
    if (!t) return 0;
    name = c->id_name + t->mark;
    anchor_x = c->x + t->anchor.x;
    anchor_y = c->y + t->anchor.y;
    // The slot is written only for double-range meters; for any other kind, the caller's variable
    // keeps whatever it held.
    if (is_double_range_meter(*c)) slot = t->slot;
    return 1;
}

int hit_test_component_body(int index, int px, int py) {
    const Component* c = component_at(index);
    return c && point_in_body(*c, px, py) ? 1 : 0;
}

int is_experiment_area_empty() {
    const ModelState& m = model();
    return m.components.empty() && m.wires.empty() && m.arrows.empty() && m.annotations.empty() ? 1 : 0;
}

int hit_test_arrow(int px, int py) {
    const auto& arrows = model().arrows;
    for (size_t i = 0; i < arrows.size(); ++i) {
        const Arrow& a = arrows[i];
        auto hits = [&](int x, int y) {
            const double dx = px - x, dy = py - y;
            // The point matches when it lies within a circle of radius 10 (squared radius 100,
            // plus kTolerance) around (x, y).
            return dx * dx + dy * dy <= 100.0 + kTolerance;
        };
        bool hit = hits(a.x, a.y) || hits(a.x + a.dx, a.y + a.dy);
        const int length = static_cast<int>(std::sqrt(static_cast<double>(a.dx) * a.dx + static_cast<double>(a.dy) * a.dy));
        // Sample points are spread along the shaft. For a length of 70, n = 9, and points lie at
        // j/9 of the way for j = 1..9. For a length under 14, n is 0: the loop is skipped, so only
        // the two ends are tested and there is no division by zero.
        const int n = std::max(0, length / 7 - 1);
        for (int j = 1; j <= n && !hit; ++j)
            hit = hits(static_cast<int>(std::trunc(a.x + static_cast<double>(j) * a.dx / n)),
                       static_cast<int>(std::trunc(a.y + static_cast<double>(j) * a.dy / n)));
        if (hit) return static_cast<int>(i) + 1;
    }
    return 0;
}

int hit_test_annotation(int px, int py) {
    const auto& notes = model().annotations;
    // The scan runs from the end of the list, so where notes overlap, the one added last wins.
    for (int i = static_cast<int>(notes.size()); i >= 1; --i) {
        const Annotation& a = at1(notes, i);
        if (a.x < px && px < a.x + a.width && a.y < py && py < a.y + a.height) return i;
    }
    return 0;
}

int hit_test_probe(int index, int px, int py) {
    const Component* c = component_at(index);
    if (!c) return 0;
    if (point_on_lead1_handle(px - c->probe1_x, py - c->probe1_y)) return 1;
    if (point_on_lead2_handle(px - c->probe2_x, py - c->probe2_y)) return 2;
    return 0;
}

WirePick pick_wire_end(int px, int py, int chosen) {
    const auto& wires = model().wires;
    if (chosen >= 1 && chosen <= static_cast<int>(wires.size()) && !at1(wires, chosen).points.empty()) {
        const std::vector<Point>& points = at1(wires, chosen).points;
        std::optional<WirePick> end;
        // A 15-pixel box around each end is tested before the 10-pixel box around bend points. The
        // first end wins when both ends are near the press.
        if (near(points.front(), px, py, 15)) {
            end = pick_end(chosen, true);
        } else if (near(points.back(), px, py, 15)) {
            end = pick_end(chosen, false);
        } else {
            for (size_t k = 0; k < points.size(); ++k)
                if (near(points[k], px, py, 10))
                    return {chosen, editor_gesture::BendPoint{static_cast<int>(k) + 1, points, false, {}}};
            // The press missed the chosen wire, so it is unchosen. A hit on another wire below can
            // choose that one instead.
            chosen = 0;
        }
        // pick_end gives nullopt only when both ends are free. The chosen wire then stays chosen
        // unless the scan below finds a point of some wire.
        if (end) return *end;
    }
    // The press grabbed nothing on the chosen wire. The first wire in list order with any point in
    // the 10-pixel box becomes chosen, and no drag starts.
    for (size_t i = 0; i < wires.size(); ++i)
        for (const Point& p : wires[i].points)
            if (near(p, px, py, 10)) return {static_cast<int>(i) + 1, editor_gesture::None{}};
    return {chosen, editor_gesture::None{}};
}
