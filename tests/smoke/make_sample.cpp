// Writes the sample experiment of the smoke test: a supply, a switch and a lamp in a loop.
#include <QCoreApplication>
#include <cstdio>

#include "model/apparatus_geometry.h"
#include "model/drawing_file.h"
#include "model/model_state.h"

namespace {
// Builds a component from only its id, kind, label and position, with name_is_single_byte set to
// 1; every other field keeps the value a default-constructed Component has.
Component part(const char* id, const char* kind, const char* label, int x, int y) {
    Component c;
    c.id_name = id;
    c.kind = kind;
    c.display_name = label;
    c.name_is_single_byte = 1;
    c.x = x;
    c.y = y;
    return c;
}

// A wire from one terminal to another, bent once at the given corner.
Wire wire(const Component& a, const char* mark_a, const Component& b, const char* mark_b, Point corner) {
    Wire w;
    w.from_terminal = a.id_name + mark_a;
    w.to_terminal = b.id_name + mark_b;
    // When terminal_anchor finds no anchor for the mark, the wire ends at the part's own position
    // instead, so a wire is still written with three points.
    const Point from = terminal_anchor(a, mark_a).value_or(Point{a.x, a.y});
    const Point to = terminal_anchor(b, mark_b).value_or(Point{b.x, b.y});
    w.points = {from, corner, to};
    w.colour = 0x0000FF;
    return w;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.aie\n", argv[0]);
        return 2;
    }
    // The application object is made only after the argument check, so a wrong argument count
    // exits with 2 before any Qt setup; a failed write exits with 1.
    QCoreApplication app(argc, argv);
    // Starting from a reset model means the written file carries only the three parts and three
    // wires set below.
    reset_model_state();
    ModelState& m = model();
    Component supply = part("电源1", "电源", "", 160, 260);
    supply.emf_or_zero_angle = 3;
    Component lamp = part("电灯1", "电灯", "L1", 420, 120);
    lamp.resistance = 10;
    lamp.rated_voltage_or_range = 3.8;
    Component closed_switch = part("开关1", "开关", "S1", 420, 300);
    closed_switch.state = 1;
    m.components = {supply, closed_switch, lamp};
    // A mark with no anchor gives a default Point here, and the wire corners below are worked from
    // these anchors.
    const Point s_plus = terminal_anchor(supply, "∧").value_or(Point{});
    const Point s_minus = terminal_anchor(supply, "∨").value_or(Point{});
    const Point l_minus = terminal_anchor(lamp, "∨").value_or(Point{});
    const Point k_plus = terminal_anchor(closed_switch, "∧").value_or(Point{});
    // The loop runs supply ∧ to lamp ∧, lamp ∨ to switch ∨, then switch ∧ back to supply ∨. The
    // first corner sits at the supply's ∧ x and y 110, and the last corner sits 60 pixels below
    // the switch's ∧ anchor.
    m.wires = {wire(supply, "∧", lamp, "∧", {s_plus.x, 110}),
               wire(lamp, "∨", closed_switch, "∨", {l_minus.x + 60, (l_minus.y + k_plus.y) / 2}),
               wire(closed_switch, "∧", supply, "∨", {s_minus.x, k_plus.y + 60})};
    m.component_type_counters = {1, 1, 1};
    std::string message;
    // On failure the writer leaves its reason in message, which goes to stderr.
    if (!write_drawing_file(argv[1], Surface::ExperimentArea, message)) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }
    return 0;
}
