// Complete circuits solved by the real solver and drawn: what a pupil sees after building
// them. The pictures are written to the build folder for looking at; the checks pin the
// hint text and what the drawing must show.
#include <gtest/gtest.h>

#include <QDir>

#include "model/apparatus_geometry.h"
#include "model/canvas_state.h"
#include "model/drawing_file.h"
#include "model/model_state.h"
#include "render/apparatus_look.h"
#include "render/drawing_primitives.h"
#include "render/experiment_area.h"
#include "render/solve.h"
#include "test_app.h"

namespace {

// Colours are blue-green-red ordered, so 0x0000FF is red and 0xC04000 is mostly blue.
constexpr int kRed = 0x0000FF, kBlack = 0x202020, kBlue = 0xC04000;

// A label is treated as single-byte when it is empty or its first byte is ASCII. The returned
// reference is to the copy stored in the model.
Component& add(const char* kind, const std::string& id, const std::string& label, int x, int y,
               const std::function<void(Component&)>& set = nullptr) {
    Component c;
    c.kind = kind;
    c.id_name = id;
    c.display_name = label;
    c.name_is_single_byte = label.empty() || static_cast<unsigned char>(label[0]) < 0x80;
    c.x = x;
    c.y = y;
    if (set) set(c);
    model().components.push_back(c);
    return model().components.back();
}

const Component& find(const std::string& id) {
    for (const Component& c : model().components)
        if (c.id_name == id) return c;
    // Throws so a mistyped id fails the test instead of reading a wrong part.
    throw std::runtime_error("no " + id);
}

// A wire from one terminal to another, with one bend level at y = via_y.
void wire(const std::string& from, const std::string& to, int via_y, int colour) {
    auto anchor = [](const std::string& terminal, const std::string& id) {
        // A terminal name is the component id followed by its mark. For example, "变阻器1左∧" with id
        // "变阻器1" gives the mark "左∧". The anchor is dereferenced without a check, so the mark must
        // exist.
        return *terminal_anchor(find(id), terminal.substr(id.size()));
    };
    auto id_of = [](const std::string& terminal) {
        // Takes the first component, in list order, whose id is a strict prefix of the terminal
        // name. An empty string comes back when none matches.
        for (const Component& c : model().components)
            if (terminal.rfind(c.id_name, 0) == 0 && terminal.size() > c.id_name.size()) return c.id_name;
        return std::string();
    };
    Point a = anchor(from, id_of(from)), b = anchor(to, id_of(to));
    Wire w;
    // Route: vertical from a to via_y, across to b's x, then vertical to b.
    w.points = {a, {a.x, via_y}, {b.x, via_y}, b};
    w.colour = colour;
    w.from_terminal = from;
    w.to_terminal = to;
    model().wires.push_back(w);
}

void supply(int x, int y) {
    // State 4 with a 6 V emf. The meter test below expects 0.6 A through 10 Ω, which agrees with 6
    // V.
    add("电源", "电源1", "电源", x, y, [](Component& c) {
        c.state = 4;
        c.emf_or_zero_angle = 6;
    });
}

// Solves, draws, and leaves the picture and the experiment itself (to open in the program)
// in the build folder.
QImage solve_and_draw(const char* file) {
    solve_circuit();
    // Only the top-left 1000×640 of the back canvas is kept.
    QImage image = experiment_back_canvas().image().copy(0, 0, 1000, 640);
    QString path = QDir::currentPath() + "/" + file;
    image.save(path);
    std::string message;
    // Same name with the .aie ending, for the experiment file beside the picture.
    path.replace(".png", ".aie");
    EXPECT_TRUE(write_drawing_file(path.toStdString(), Surface::ExperimentArea, message)) << message;
    return image;
}

class SampleCircuits : public ::testing::Test {
protected:
    // Every test starts from an empty model and default canvas state, since both are global.
    void SetUp() override {
        ensure_app();
        reset_model_state();
        canvas_state() = CanvasState{};
    }
};

TEST_F(SampleCircuits, LampAndSwitch) {
    supply(60, 60);
    add("开关", "开关1", "S1", 420, 40);
    add("电灯", "电灯1", "L1", 240, 260, [](Component& c) {
        c.resistance = 10;
        c.rated_voltage_or_range = 6;
    });
    wire("电源1∧", "开关1∧", 20, kRed);
    wire("开关1∨", "电灯1∧", 200, kRed);
    wire("电灯1∨", "电源1∨", 420, kBlack);
    solve_and_draw("circuit_lamp_switch_open.png");
    EXPECT_EQ(lamp_band(find("电灯1")), LampBand::kOff);
    // The switch is the second component added. State 1 closes it, as in the contact sheet's "开关
    // 合".
    at1(model().components, 2).state = 1;
    solve_and_draw("circuit_lamp_switch_closed.png");
    EXPECT_EQ(lamp_band(find("电灯1")), LampBand::kBright);
    // With no meter in the circuit, the composed status adds nothing to the solver's text.
    EXPECT_EQ(model().status_message, model().solver_status_text);  // no meter, no reading
}

TEST_F(SampleCircuits, VoltmeterAndAmmeterMeasuringAResistor) {
    supply(40, 40);
    add("流表双", "理想电流表1", "A1", 420, 20, [](Component& c) {
        c.state = 1;
        c.aux_state = 1;
        c.emf_or_zero_angle = 230.8;
        c.rated_current_or_range = 3;
    });
    add("电阻", "电阻1", "R1", 260, 300, [](Component& c) { c.resistance = 10; });
    add("压表双", "理想电压表1", "V1", 600, 260, [](Component& c) {
        c.state = 2;
        c.aux_state = 1;
        c.emf_or_zero_angle = 230.8;
        c.rated_voltage_or_range = 15;
    });
    wire("电源1∧", "理想电流表1∧", 10, kRed);
    wire("理想电流表1∨", "电阻1∧", 240, kRed);
    wire("电阻1∨", "电源1∨", 400, kBlack);
    wire("电阻1∧", "理想电压表1∧", 440, kBlue);
    wire("电阻1∨", "理想电压表1∨", 470, kBlue);
    solve_and_draw("circuit_meters_resistor.png");
    // 6 V across 10 Ω gives 0.6 A.
    EXPECT_NEAR(find("理想电流表1").current, 0.6, 1e-6);
    EXPECT_NE(model().status_message.find("A1示数：0.6A"), std::string::npos) << model().status_message;
    EXPECT_NE(model().status_message.find("V1示数：6V"), std::string::npos) << model().status_message;
}

TEST_F(SampleCircuits, RheostatDimsALamp) {
    supply(40, 40);
    add("变阻器", "变阻器1", "R1", 420, 60, [](Component& c) {
        c.state = 80;
        c.resistance = 50;
    });
    add("电灯", "电灯1", "L1", 240, 280, [](Component& c) {
        c.resistance = 10;
        c.rated_voltage_or_range = 6;
    });
    wire("电源1∧", "变阻器1左∧", 20, kRed);
    wire("变阻器1左∨", "电灯1∧", 240, kRed);
    wire("电灯1∨", "电源1∨", 440, kBlack);
    solve_and_draw("circuit_rheostat_lamp_dim.png");
    LampBand dim = lamp_band(find("电灯1"));
    // Moving the rheostat from 80 to 5 must change the lamp's brightness band.
    at1(model().components, 2).state = 5;
    solve_and_draw("circuit_rheostat_lamp_bright.png");
    LampBand bright = lamp_band(find("电灯1"));
    EXPECT_NE(dim, bright);
}

TEST_F(SampleCircuits, MultimeterMeasuresAResistor) {
    add("电阻", "电阻1", "R1", 80, 120, [](Component& c) { c.resistance = 20; });
    Component& m = add("多用表", "多用表1", "多用表1", 420, 40, [](Component& c) {
        c.state = 2;  // ohms ×1
        c.aux_state = 1;
        c.emf_or_zero_angle = 225;
        c.resistance = 90;
    });
    // 2 is the multimeter's one-based place among the components: the resistor is added first.
    model().multimeter_index = 2;
    Point a = *terminal_anchor(find("电阻1"), "∧"), b = *terminal_anchor(find("电阻1"), "∨");
    m.probe1_x = a.x;
    m.probe1_y = a.y;
    m.probe2_x = b.x;
    m.probe2_y = b.y;
    // The contact wires carry only terminal names and no points, so nothing is drawn for them.
    for (auto [lead, terminal] : {std::pair{"多用表1∧", "电阻1∧"}, std::pair{"多用表1∨", "电阻1∨"}}) {
        Wire contact;
        contact.from_terminal = lead;
        contact.to_terminal = terminal;
        model().wires.push_back(contact);
    }
    QImage image = solve_and_draw("circuit_multimeter_resistor.png");
    EXPECT_NE(model().status_message.find("多用表1示数：20Ω"), std::string::npos) << model().status_message;
    // The leads are drawn from their tips: the red handle starts up and to the right of tip 1.
    EXPECT_NE(image.pixelColor(a.x + 40, a.y - 40), QColor(Qt::white));
}

TEST_F(SampleCircuits, ComposeZeroKeepsTheHintAndDrawsGestures) {
    model().status_message = "before";
    canvas_state().wire_in_progress = 1;
    canvas_state().wire_draft_points = {{10, 300}, {200, 300}};
    model().current_colour = 0x00FF00;
    canvas_state().arrow_in_progress = 1;
    canvas_state().arrow_start_x = 300;
    canvas_state().arrow_start_y = 100;
    canvas_state().arrow_end_x = 400;
    canvas_state().arrow_end_y = 100;
    // RedrawOnly must leave the status untouched while drawing the wire draft and arrow in the
    // current colour.
    render_experiment_area(AreaCompose::RedrawOnly);
    EXPECT_EQ(model().status_message, "before");
    const QImage& image = experiment_back_canvas().image();
    EXPECT_EQ(image.pixelColor(100, 300), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(350, 100), QColor(0, 255, 0));
}

}  // namespace
