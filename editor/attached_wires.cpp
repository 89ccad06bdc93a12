#include "editor/attached_wires.h"

#include "editor/wire_removal.h"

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

AttachedWires collect_wires_at_terminal(const std::string& t) {
    AttachedWires out;
    const auto& wires = model().wires;
    for (size_t i = 0; i < wires.size(); ++i) {
        const Wire& w = wires[i];
        if (is_probe_contact(w)) continue;
        const int index = static_cast<int>(i) + 1;
        if (w.from_terminal == t && !w.to_terminal.empty()) out.wires_at_terminal_a.push_back(copy_of(index, w));
        else if (w.to_terminal == t && !w.from_terminal.empty()) out.wires_at_terminal_b.push_back(copy_of(index, w));
        else if ((w.from_terminal == t && w.to_terminal.empty()) || (w.to_terminal == t && w.from_terminal.empty()))
            out.wires_dangling_at_terminal.push_back(copy_of(index, w));
    }
    return out;
}

AttachedWires collect_component_wires(const std::string& c) {
    AttachedWires out;
    const auto& wires = model().wires;
    for (size_t i = 0; i < wires.size(); ++i) {
        const Wire& w = wires[i];
        if (is_probe_contact(w)) continue;
        const int index = static_cast<int>(i) + 1;
        const std::string from = element_of_terminal(w.from_terminal);
        const std::string to = element_of_terminal(w.to_terminal);
        if (from == c && to == c) out.wires_dangling_at_terminal.push_back(copy_of(index, w));
        else if (from == c && !w.to_terminal.empty() && from != to)
            out.wires_at_terminal_a.push_back(copy_of(index, w));
        else if (to == c && !w.from_terminal.empty() && from != to)
            out.wires_at_terminal_b.push_back(copy_of(index, w));
        else if ((from == c && w.to_terminal.empty()) || (to == c && w.from_terminal.empty()))
            out.wires_dangling_at_terminal.push_back(copy_of(index, w));
    }
    return out;
}

void shift_terminal_wires(AttachedWires& attached, const std::string& t, int dx, bool& probe_lift_pending) {
    ModelState& m = model();
    if (probe_lift_pending && m.multimeter_index > 0)
        lift_probes_resting_where(
            [&](const Wire& w) {
                return (w.from_terminal == t && is_probe_terminal(w.to_terminal)) ||
                       (w.to_terminal == t && is_probe_terminal(w.from_terminal));
            },
            attached);
    probe_lift_pending = false;
    stretch_attached_wires(attached, dx, 0);
}

namespace {
// Lifts the tip(s) named by the probe-contact wire (1-based) and sets the matching flag.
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

// Deletes the contacts of the lifted leads and renumbers the attached-wire lists. A drawn wire
// whose end a lifted lead held stays, with that end free, as when a lead is picked up.
void remove_lifted_probe_contacts(int f1, int f2, AttachedWires& attached) {
    auto lifted = [&](const std::string& name) {
        return (f1 == 1 && name == kProbe1Terminal) || (f2 == 1 && name == kProbe2Terminal);
    };
    for (Wire& w : model().wires)
        if (!w.points.empty()) {
            if (lifted(w.from_terminal)) w.from_terminal.clear();
            if (lifted(w.to_terminal)) w.to_terminal.clear();
        }
    const std::vector<bool> removed =
        remove_wires_where([&](const Wire& w) { return w.points.empty() && (lifted(w.from_terminal) || lifted(w.to_terminal)); });
    // Each entry follows its own wire by position; an entry whose wire went would write its shape
    // onto whichever wire took that place.
    std::vector<int> new_index(removed.size() + 1, 0);
    for (size_t i = 0, kept = 0; i < removed.size(); ++i)
        if (!removed[i]) new_index[i + 1] = static_cast<int>(++kept);
    for (auto* list : {&attached.wires_dangling_at_terminal, &attached.wires_at_terminal_a, &attached.wires_at_terminal_b}) {
        for (AttachedWire& aw : *list)
            aw.wire_index = aw.wire_index >= 1 && aw.wire_index < static_cast<int>(new_index.size()) ? new_index[aw.wire_index] : 0;
        std::erase_if(*list, [](const AttachedWire& aw) { return aw.wire_index == 0; });
    }
}
}  // namespace

bool lift_probes_resting_where(const std::function<bool(const Wire&)>& rests, AttachedWires& attached) {
    const auto& wires = model().wires;
    int f1 = 0, f2 = 0;
    // Only a contact without points holds a lead's tip on a terminal; a drawn wire to a lead
    // leaves the lead where it is and follows the terminal.
    for (size_t i = 0; i < wires.size(); ++i)
        if (is_probe_contact(wires[i]) && rests(wires[i])) lift_probes_at_wire(static_cast<int>(i) + 1, f1, f2);
    if (f1 != 1 && f2 != 1) return false;
    remove_lifted_probe_contacts(f1, f2, attached);
    return true;
}

void stretch_attached_wires(const AttachedWires& attached, int dx, int dy) {
    for (const AttachedWire& aw : attached.wires_dangling_at_terminal) {
        std::vector<Point> moved = aw.points;
        for (Point& p : moved) p = {p.x + dx, p.y + dy};
        write_points(aw.wire_index, std::move(moved));
    }
    for (int pass = 0; pass < 2; ++pass) {
        const auto& list = pass == 0 ? attached.wires_at_terminal_a : attached.wires_at_terminal_b;
        for (const AttachedWire& aw : list) {
            std::vector<Point> smooth;
            thin_wire_points(stretched(aw.points, dx, dy, pass == 0), smooth);
            write_points(aw.wire_index, std::move(smooth));
        }
    }
}
