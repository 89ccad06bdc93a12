// Writes the sample experiment of the smoke test: a supply, a switch and a lamp in a loop.
#include <QCoreApplication>
#include <cstdio>

#include "model/drawing_file.h"
#include "model/model_state.h"

namespace {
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

Wire wire(const char* from, const char* to, std::vector<Point> points) {
    Wire w;
    w.from_terminal = from;
    w.to_terminal = to;
    w.points = std::move(points);
    w.colour = 0x0000FF;
    return w;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.aie\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    reset_model_state();
    ModelState& m = model();
    Component supply = part("电源1", "电源", "", 160, 260);
    supply.emf_or_zero_angle = 3;
    Component lamp = part("电灯1", "电灯", "L1", 420, 120);
    lamp.resistance = 10;
    lamp.rated_voltage_or_range = 3.8;
    m.components = {supply, part("开关1", "开关", "S1", 420, 300), lamp};
    m.wires = {wire("电源1∧", "电灯1∧", {{170, 270}, {170, 130}, {430, 130}}),
               wire("电灯1∨", "开关1∨", {{470, 140}, {470, 310}}),
               wire("开关1∧", "电源1∨", {{430, 310}, {260, 310}})};
    std::string message;
    if (!write_drawing_file(argv[1], 1, message)) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }
    return 0;
}
