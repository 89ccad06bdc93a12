#pragma once
// The records of both drawing surfaces. Lists are std::vector; indices held in globals are
// 1-based and reach their list through at1() and erase_at1().
#include <string>
#include <vector>

#include "model/names/one_based.h"
#include "platform/draw_records.h"

// One apparatus of the experiment area or one symbol of the hand-drawing board.
struct Component {
    std::string id_name;       // kind word + running number, e.g. "电源1"
    std::string display_name;  // label, e.g. "L1"
    int name_is_single_byte = 0;
    std::string kind;          // one of the eighteen kind texts
    int state = 0;
    int aux_state = 0;
    int x = 0;
    int y = 0;
    double emf_or_zero_angle = 0.0;
    double resistance = 0.0;
    double rated_current_or_range = 0.0;
    double rated_voltage_or_range = 0.0;
    double power_temperature_or_angle = 0.0;
    int params_hidden = 0;
    int frame_or_shape = 0;
    int probe1_x = 0;
    int probe1_y = 0;
    int probe2_x = 0;
    int probe2_y = 0;

    // Written by the solver, never saved.
    double current = 0.0;
    double voltage = 0.0;
    double measured_resistance = 0.0;
    int result_flag = 0;              // 1 while current flows through the part
    int brightness_band = 0;          // lamps: 0 dark, 1 red glow, 2 dim, 3 bright, 4 dazzling
    int bell_ringing = 0;             // bells: 1 at two thirds of the rated voltage or more
    int motor_speed = 0;              // motors: 0 still, 1 slow, 2 medium, 3 fast
    int motor_direction = 0;          // motors: 1 clockwise (current in at ∧), -1 anticlockwise
    int flask_heating = 0;            // heating flask: 1 while current flows
    int diode_conducting = 0;         // diode: 1 while forward current flows (it glows)
    int meter_over_range = 0;         // meters, multimeter: 1 when the reading exceeds the range
    int meter_reversed = 0;           // meters, multimeter: 1 when the reading is negative
    double hot_resistance = 0.0;      // temperature lamp: its resistance at its present temperature

    bool operator==(const Component&) const = default;
};

// A wire without points is a multimeter probe contact.
struct Wire {
    int wire_id = 0;
    std::vector<Point> points;
    int colour = 0;
    std::string from_terminal;
    std::string to_terminal;
    bool operator==(const Wire&) const = default;
};

struct Annotation {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int text_padding = 0;
    int line_height = 0;
    Font font;
    int colour = 0;
    std::string text;  // lines separated by CR LF
    bool operator==(const Annotation&) const = default;
};

struct Arrow {
    int arrow_type = 0;  // 0 line with a filled head, 1 outlined broad arrow
    int colour = 0;
    int blade_length = 0;
    int shaft_width = 0;
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    bool operator==(const Arrow&) const = default;
};

// Working copy of a wire joined to a terminal being moved.
struct AttachedWire {
    int wire_index = 0;  // 1-based index into wires
    std::vector<Point> points;
    std::string from_terminal;
    std::string to_terminal;
    bool operator==(const AttachedWire&) const = default;
};

// A join of wire ends and symbol terminals at one grid point of the hand-drawing board.
struct HandJunction {
    Point position;
    int flag = 0;
    std::vector<int> wire_ids;
    std::vector<int> second_ids;
    std::vector<std::string> terminals;
    bool operator==(const HandJunction&) const = default;
};
