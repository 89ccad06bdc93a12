// The experiment area reaches its canvas through the canvas's own calls only, so a recording
// canvas sees every layer; what is painted in area coordinates beyond a part's picture (the
// multimeter's leads, the flask's callout) is put down as one picture of the box it fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "model/canvas_state.h"
#include "model/model_state.h"
#include "platform/canvas.h"
#include "render/experiment_area.h"
#include "render/pictures/apparatus_pictures.h"
#include "render/wire_layer.h"
#include "tests/common/part_builder.h"
#include "test_app.h"

namespace {

Component multimeter(int x, int y, int probe1_x, int probe1_y, int probe2_x, int probe2_y) {
    Component c = make_part("多用表").at(x, y).state(5);
    c.probe1_x = probe1_x, c.probe1_y = probe1_y, c.probe2_x = probe2_x, c.probe2_y = probe2_y;
    return c;
}

Component flask(int x, int y, double temperature) {
    Component c = make_part("电热烧瓶").aux(1).at(x, y);
    c.power_temperature_or_angle = temperature;
    return c;
}

std::string recorded_picture(const QRect& box) {
    return "picture " + std::to_string(box.x()) + "," + std::to_string(box.y()) + " " + std::to_string(box.width()) +
           "x" + std::to_string(box.height());
}

}  // namespace

TEST(ApparatusExtras, TheirBoxHoldsAllTheyPaint) {
    ensure_app();
    const double inf = std::numeric_limits<double>::infinity();
    const Component parts[] = {
        multimeter(300, 100, 700, 400, 650, 420),  // probes to the right, below the jacks
        multimeter(600, 300, 100, 50, 1300, 880),  // one far up left, one far down right
        multimeter(500, 300, 604, 532, 536, 532),  // probes in their own jacks
        multimeter(1250, 700, 1395, 5, 2, 895),    // leads across the whole area
        flask(800, 300, 35.5),
        flask(700, 200, -inf),  // the callout's scale is held to what it can show
        flask(700, 200, inf),
        flask(1320, 760, 90),  // the callout runs off the area
    };
    for (const Component& c : parts) {
        SCOPED_TRACE(c.kind + " " + std::to_string(c.x));
        ImageCanvas direct(1400, 900), boxed(1400, 900);
        direct.clear(0xE0F0FF);
        boxed.clear(0xE0F0FF);
        {
            QPainter p(&direct.image());
            paint_apparatus_extras(p, c);
        }
        paint_over(boxed, apparatus_extras_bounds(c), [&c](QPainter& p) { paint_apparatus_extras(p, c); });
        EXPECT_TRUE(direct.image() == boxed.image());
    }
    Component cold = flask(800, 300, 20);
    cold.aux_state = 0;  // the callout is off
    EXPECT_TRUE(apparatus_extras_bounds(cold).isEmpty());
    EXPECT_TRUE(apparatus_extras_bounds(make_part("电阻").at(10, 10)).isEmpty());
}

TEST(ExperimentAreaCanvas, ARecordingCanvasSeesEveryLayerBottomFirst) {
    ensure_app();
    reset_model_state();
    canvas_state() = CanvasState{};
    ModelState& m = model();
    m.components = {make_part("电灯").label("L1").at(100, 300), multimeter(400, 60, 700, 500, 650, 520)};  // parts 0, 1
    Wire w;
    w.colour = 0x0000FF;
    w.points = {{120, 200}, {300, 210}, {520, 260}};
    m.wires = {w};
    m.wire_pen_width = 3;
    Annotation note;
    note.x = 40, note.y = 40, note.text = "note";
    m.annotations = {note};

    // Each recorded call as the layer it belongs to, runs of one layer as one.
    auto layer_of = [&](const std::string& call) -> std::string {
        for (size_t i = 0; i < m.components.size(); ++i) {
            const Component& c = m.components[i];
            const QImage& image = apparatus_image(c);
            if (call == recorded_picture(QRect(c.x - kPictureMargin, c.y - kPictureMargin, image.width(), image.height())))
                return "picture of part " + std::to_string(i);
            if (call == recorded_picture(apparatus_extras_bounds(c))) return "extras of part " + std::to_string(i);
        }
        if (call.rfind("picture ", 0) == 0) return "wire layer";
        if (call.rfind("text ", 0) == 0) return call.find("note") != std::string::npos ? "note" : "label";
        if (call.rfind("clear ", 0) == 0) return "clear";
        return {};
    };
    experiment_wire_layer() = WireLayer{};
    for (int round = 0; round < 2; ++round) {  // the wire layer drawn afresh, then kept
        SCOPED_TRACE(round);
        RecordingCanvas canvas(1400, 900);
        draw_experiment_area(canvas);
        std::vector<std::string> layers;
        for (const std::string& call : canvas.calls) {
            const std::string layer = layer_of(call);
            if (!layer.empty() && (layers.empty() || layers.back() != layer)) layers.push_back(layer);
        }
        const std::vector<std::string> expected = {"clear",     "picture of part 0", "picture of part 1", "label",
                                                   "wire layer", "extras of part 1",  "note"};
        EXPECT_EQ(layers, expected);
    }
}

// Pictures kept wire by wire ran out of room after about a dozen wires across the area, and every
// wire past that was stroked again at every redraw, whatever changed.
TEST(ExperimentAreaCanvas, ARedrawWithTheWiresStandingStrokesNone) {
    ensure_app();
    reset_model_state();
    canvas_state() = CanvasState{};
    ModelState& m = model();
    m.wire_pen_width = 3;
    for (int k = 0; k < 20; ++k) {  // zigzags across the whole area
        Wire w;
        w.colour = 0x0000FF;
        for (int x = 0; x < 1400; x += 100) w.points.push_back({x, (x / 100) % 2 ? 10 + k : 890 - k});
        m.wires.push_back(w);
    }
    experiment_wire_layer() = WireLayer{};
    for (int round = 0; round < 3; ++round) {
        RecordingCanvas canvas(1400, 900);
        draw_experiment_area(canvas);
        if (round == 0) continue;  // the first redraw may draw them any way
        EXPECT_EQ(std::count_if(canvas.calls.begin(), canvas.calls.end(),
                                [](const std::string& call) { return call.rfind("polyline", 0) == 0; }),
                  0)
            << "round " << round;
    }
}
