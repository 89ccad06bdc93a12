#pragma once
// Small drawings that use every field: Chinese names, reserved marks and escapes in free
// texts, negative and fractional numbers, empty lists.
#include "model/model_state.h"
#include "tests/common/part_builder.h"

namespace samples {

inline Annotation tricky_note() {
    Annotation a;
    a.x = -12; a.y = 40; a.width = 120; a.height = 36; a.text_padding = 18; a.line_height = 12;
    a.font = Font{900, 1, 0, 1, 1, 14, "华文中宋 ┇‖\\1"};
    a.colour = 0x00FF8000;
    a.text = "第一行‖■⊙▲★●┇\r\n\\ 反斜杠\\1 末尾\\";
    return a;
}

// Fills the experiment area; solver results are set too, since they must not be written.
inline void fill_experiment() {
    ModelState& m = model();
    Component supply = make_part("电源").id("电源1").build();
    supply.display_name = "电源";
    supply.emf_or_zero_angle = 4.5;
    supply.state = 7;
    supply.current = 1.25;  // never saved
    Component lamp = make_part("电灯").id("电灯3").build();
    lamp.display_name = "L‖灯■";
    lamp.name_is_single_byte = 0;
    lamp.state = -1;
    lamp.resistance = 0.1;
    lamp.rated_voltage_or_range = 1.0 / 3.0;
    lamp.power_temperature_or_angle = -2.5e-7;
    lamp.x = -30; lamp.y = 217;
    lamp.voltage = 3.0;  // never saved
    Component meter = make_part("多用表").id("多用表1").build();
    meter.display_name = "多用表1";
    meter.emf_or_zero_angle = 222.6;
    meter.rated_current_or_range = 91929394959.0;
    meter.probe1_x = 99; meter.probe1_y = 448; meter.probe2_x = 177; meter.probe2_y = 448;
    meter.measured_resistance = 7;  // never saved
    Component ammeter = make_part("流表双").id("理想电流表12").build();
    ammeter.params_hidden = 1;
    ammeter.frame_or_shape = 3;
    m.components = {supply, lamp, meter, ammeter, make_part("温变电灯").id("温变电灯1").build()};

    Wire drawn{0, {{10, 20}, {-5, 20}, {-5, 300}}, 0x000000FF, "电源1∧", "电灯3∨"};
    Wire probe{0, {}, 0, "多用表1∧", "电灯3∧"};
    Wire loose{0, {{1, 1}, {2, 2}}, 0x00112233, "", ""};
    m.wires = {drawn, probe, loose};
    m.annotations = {tricky_note(), Annotation{}};
    m.arrows = {Arrow{1, 0x0000FF00, 20, 3, 5, 6, -40, 25}, Arrow{0, 0, 10, 1, 0, 0, 0, 0}};
}

inline void fill_hand_drawing() {
    ModelState& m = model();
    Component supply = make_part("电源").id("电源1").shape(1).build();
    supply.x = -1; supply.y = 0;
    Component rheostat = make_part("变阻器").id("变阻器2").shape(58).build();
    rheostat.display_name = "R┇2";
    rheostat.resistance = 20.5;
    m.hand_components = {supply, rheostat, make_part("双掷").id("双掷开关1").shape(9).build()};
    m.hand_wires = {Wire{3, {{1, 1}, {1, 5}, {4, 5}}, 0x00FF0000, "", ""},
                    Wire{7, {{4, 5}, {4, 5}}, 0, "", ""}};
    m.hand_junctions = {HandJunction{{1, 1}, 1, {3}, {}, {"电源1∧", "变阻器2左∧"}},
                        HandJunction{{4, 5}, 0, {7}, {3, 7}, {}},
                        HandJunction{{-1, 2}, 0, {}, {}, {"名字‖带■标记∨"}}};
    m.hand_annotations = {tricky_note()};
    m.hand_arrows = {Arrow{1, 0x00FFFFFF, 30, 12, 60, -80, 3, 4}};
}

// A supply with a resistor and a lamp in parallel, wired by terminal names on the area and by
// junctions on the board. Read under empty identifiers, the two parts were joined by name.
inline std::string parallel_pair(Surface surface, const std::string& resistor, const std::string& lamp) {
    const bool area = surface == Surface::ExperimentArea;
    auto part = [&](const std::string& id, const std::string& kind, int x, int area_code, int symbol) {
        return id + "■■0■" + kind + "■0■0■" + std::to_string(x) + "■0■6■5■0■6■0■0■" +
               std::to_string(area ? area_code : symbol) + "■0■0■0■0■‖";
    };
    std::string text = part("电源1", "电源", 0, 28, 1) + part(resistor, "电阻", 100, 13, 25) + part(lamp, "电灯", 200, 5, 21);
    const std::string tops = "电源1∧┇" + resistor + "∧┇" + lamp + "∧┇";
    const std::string bottoms = "电源1∨┇" + resistor + "∨┇" + lamp + "∨┇";
    if (area) {
        for (const std::string& end : {resistor, lamp}) {
            text += "0⊙0┇0┇9┇9┇⊙0⊙电源1∧⊙" + end + "∧⊙‖";
            text += "0⊙0┇5┇9┇5┇⊙0⊙" + end + "∨⊙电源1∨⊙‖";
        }
    } else {
        text += "0┇0▲假▲▲▲" + tops + "▲‖0┇5▲假▲▲▲" + bottoms + "▲‖";
    }
    return text;
}

// The saved part of a component: the written fields copied onto a fresh record, so that
// solver results (present and future) stay at their defaults.
inline Component saved(const Component& c) {
    Component s;
    s.id_name = c.id_name;
    s.display_name = c.display_name;
    s.name_is_single_byte = c.name_is_single_byte;
    s.kind = c.kind;
    s.state = c.state;
    s.aux_state = c.aux_state;
    s.x = c.x;
    s.y = c.y;
    s.emf_or_zero_angle = c.emf_or_zero_angle;
    s.resistance = c.resistance;
    s.rated_current_or_range = c.rated_current_or_range;
    s.rated_voltage_or_range = c.rated_voltage_or_range;
    s.power_temperature_or_angle = c.power_temperature_or_angle;
    s.params_hidden = c.params_hidden;
    s.frame_or_shape = c.frame_or_shape;
    s.probe1_x = c.probe1_x;
    s.probe1_y = c.probe1_y;
    s.probe2_x = c.probe2_x;
    s.probe2_y = c.probe2_y;
    return s;
}

}  // namespace samples
