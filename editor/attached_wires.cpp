#include "editor/attached_wires.h"

#include "editor/wire_removal.h"

#include "editor/editor_state.h"
#include "editor/wire_queries.h"
#include "model/wire_smoothing.h"
#include "model/model_state.h"

namespace {
AttachedWire copy_of(int index, const Wire& w) { return {index, w.points, w.from_terminal, w.to_terminal}; }

// Rank-weighted shift: the end with weight n-1 moves fully, the one with weight 0 stays.
std::vector<Point> stretched(const std::vector<Point>& saved, int dx, int dy, bool first_end_moves) {
    const size_t n = saved.size();
    std::vector<Point> moved = saved;
    // A single point has no far end to hold: it moves whole (a file can hold such a wire).
    if (n < 2) {
        for (Point& p : moved) p = {p.x + dx, p.y + dy};
        return moved;
    }
    const double d = static_cast<double>(n - 1);
    for (size_t k = 1; k <= n; ++k) {
        const double w = first_end_moves ? static_cast<double>(n - k) : static_cast<double>(k - 1);
        moved[k - 1].x += floor_share(dx * w, d);
        moved[k - 1].y += floor_share(dy * w, d);
    }
    return moved;
}

void write_points(int wire_index, std::vector<Point> points) {
    auto& wires = model().wires;
    if (wire_index >= 1 && wire_index <= static_cast<int>(wires.size())) at1(wires, wire_index).points = std::move(points);
}
}  // namespace

void clear_attached_wires() {
    EditorState& e = editor();
    e.wires_at_terminal_a.clear();
    e.wires_at_terminal_b.clear();
    e.wires_dangling_at_terminal.clear();
}

void collect_wires_at_terminal(const std::string& t, std::vector<AttachedWire>& a, std::vector<AttachedWire>& b,
                               std::vector<AttachedWire>& dangling) {
    a.clear();
    b.clear();
    dangling.clear();
    const auto& wires = model().wires;
    for (size_t i = 0; i < wires.size(); ++i) {
        const Wire& w = wires[i];
        if (is_probe_contact(w)) continue;
        const int index = static_cast<int>(i) + 1;
        if (w.from_terminal == t && !w.to_terminal.empty()) a.push_back(copy_of(index, w));
        else if (w.to_terminal == t && !w.from_terminal.empty()) b.push_back(copy_of(index, w));
        else if ((w.from_terminal == t && w.to_terminal.empty()) || (w.to_terminal == t && w.from_terminal.empty()))
            dangling.push_back(copy_of(index, w));
    }
}

void collect_component_wires(const std::string& c, std::vector<AttachedWire>& a, std::vector<AttachedWire>& b,
                             std::vector<AttachedWire>& dangling) {
    a.clear();
    b.clear();
    dangling.clear();
    const auto& wires = model().wires;
    for (size_t i = 0; i < wires.size(); ++i) {
        const Wire& w = wires[i];
        if (is_probe_contact(w)) continue;
        const int index = static_cast<int>(i) + 1;
        const std::string from = element_of_terminal(w.from_terminal);
        const std::string to = element_of_terminal(w.to_terminal);
        if (from == c && to == c) dangling.push_back(copy_of(index, w));
        else if (from == c && !w.to_terminal.empty() && from != to) a.push_back(copy_of(index, w));
        else if (to == c && !w.from_terminal.empty() && from != to) b.push_back(copy_of(index, w));
        else if ((from == c && w.to_terminal.empty()) || (to == c && w.from_terminal.empty()))
            dangling.push_back(copy_of(index, w));
    }
}

void shift_terminal_wires(const std::string& t, int dx) {
    EditorState& e = editor();
    ModelState& m = model();
    if (e.probe_lift_pending == 1 && m.multimeter_index > 0) {
        int f1 = 0, f2 = 0;
        for (size_t i = 0; i < m.wires.size(); ++i) {
            const Wire& w = m.wires[i];
            if ((w.from_terminal == t && is_probe_terminal(w.to_terminal)) ||
                (w.to_terminal == t && is_probe_terminal(w.from_terminal)))
                lift_probes_at_wire(static_cast<int>(i) + 1, f1, f2);
        }
        if (f1 == 1 || f2 == 1) remove_lifted_probe_contacts(f1, f2);
    }
    e.probe_lift_pending = 0;
    stretch_attached_wires(dx, 0);
}

void lift_probes_at_wire(int wire_index, int& f1, int& f2) {
    ModelState& m = model();
    if (m.multimeter_index < 1 || m.multimeter_index > static_cast<int>(m.components.size())) return;
    Component& mm = at1(m.components, m.multimeter_index);
    const Wire& w = at1(m.wires, wire_index);
    auto has = [&](const char* name) { return w.from_terminal == name || w.to_terminal == name; };
    auto tips_together = [&] { return mm.probe1_x == mm.probe2_x && mm.probe1_y == mm.probe2_y; };
    auto part_tips = [&] {
        mm.probe1_x += 20;
        mm.probe1_y -= 20;
        mm.probe2_x -= 20;
        mm.probe2_y -= 20;
    };
    if (has(kProbe1Terminal)) {
        if (tips_together()) part_tips();
        else mm.probe1_y -= 20;
        f1 = 1;
    }
    if (has(kProbe2Terminal)) {
        if (tips_together()) part_tips();
        else mm.probe2_y -= 20;
        f2 = 1;
    }
}

void remove_lifted_probe_contacts(int f1, int f2) {
    auto& wires = model().wires;
    remove_wires_where([&](const Wire& w) {
        auto has = [&](const char* name) { return w.from_terminal == name || w.to_terminal == name; };
        return (f1 == 1 && has(kProbe1Terminal)) || (f2 == 1 && has(kProbe2Terminal));
    });
    EditorState& e = editor();
    for (size_t j = 0; j < wires.size(); ++j) {
        const Wire& w = wires[j];
        for (auto* list : {&e.wires_dangling_at_terminal, &e.wires_at_terminal_a, &e.wires_at_terminal_b})
            for (AttachedWire& aw : *list)
                if (aw.from_terminal == w.from_terminal && aw.to_terminal == w.to_terminal) {
                    aw.wire_index = static_cast<int>(j) + 1;
                    break;
                }
    }
}

void stretch_attached_wires(int dx, int dy) {
    EditorState& e = editor();
    for (const AttachedWire& aw : e.wires_dangling_at_terminal) {
        std::vector<Point> moved = aw.points;
        for (Point& p : moved) p = {p.x + dx, p.y + dy};
        write_points(aw.wire_index, std::move(moved));
    }
    for (int pass = 0; pass < 2; ++pass) {
        const auto& list = pass == 0 ? e.wires_at_terminal_a : e.wires_at_terminal_b;
        for (const AttachedWire& aw : list) {
            std::vector<Point> smooth;
            thin_wire_points(stretched(aw.points, dx, dy, pass == 0), smooth);
            write_points(aw.wire_index, std::move(smooth));
        }
    }
}
