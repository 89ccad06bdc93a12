// Wires far longer than the editor draws: thinned on reading as the editor thins a drawn wire,
// or refused as too large when even the thinned wire has too many points.
#include <gtest/gtest.h>

#include "model/experiment_text.h"
#include "model/model_state.h"
#include "model/wire_smoothing.h"

namespace {

class LongWires : public ::testing::Test {
protected:
    void SetUp() override { reset_model_state(); }
    void TearDown() override { reset_model_state(); }
};

// A scribble of steps of that many pixels back and forth over rows 800 pixels wide.
std::vector<Point> scribble(size_t n, int pixels = 1) {
    std::vector<Point> points;
    points.reserve(n);
    const size_t per_row = static_cast<size_t>(800 / pixels);
    for (size_t i = 0; i < n; ++i) {
        const int row = static_cast<int>(i / per_row), step = static_cast<int>(i % per_row) * pixels;
        points.push_back({50 + (row % 2 ? 800 - step : step), 50 + row % 600});
    }
    return points;
}

// Jumps between the two far edges of the coordinate range: thinning would only add points.
std::vector<Point> zigzag(size_t n) {
    std::vector<Point> points;
    for (size_t i = 0; i < n; ++i) points.push_back({i % 2 ? 1000000 : -1000000, static_cast<int>(i % 7)});
    return points;
}

std::string wire_text(const std::vector<Point>& points, Surface kind) {
    reset_model_state();
    (kind == Surface::ExperimentArea ? model().wires : model().hand_wires).push_back(Wire{kind == Surface::ExperimentArea ? 0 : 3, points, 255, "", ""});
    const std::string text = serialise_circuit_text(kind);
    reset_model_state();
    return text;
}

TEST_F(LongWires, WiresUpToTheBoundOrAsSparseAsTheEditorDrawsAreReadAsTheyStand) {
    for (const std::vector<Point>& points : {scribble(kThinWirePointsAbove), scribble(kThinWirePointsAbove * 3, 5)}) {
        const std::string text = wire_text(points, Surface::ExperimentArea);
        ASSERT_TRUE(parse_circuit_text(text, Surface::ExperimentArea));
        EXPECT_EQ(model().wires.at(0).points, points);
        EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), text);
    }
}

TEST_F(LongWires, LongerWiresAreThinnedAsTheEditorThinsThem) {
    const std::vector<Point> points = scribble(kThinWirePointsAbove * 5 + 1);
    ASSERT_TRUE(parse_circuit_text(wire_text(points, Surface::ExperimentArea), Surface::ExperimentArea));
    std::vector<Point> thinned;
    thin_wire_points(points, thinned);
    const std::vector<Point>& read = model().wires.at(0).points;
    EXPECT_EQ(read, thinned);
    EXPECT_LT(read.size(), points.size() / 3);
    EXPECT_EQ(read.front(), points.front());
    EXPECT_EQ(read.back(), points.back());
    // Read again (a save and an open, or an undo), the thinned wire stays as it is.
    const std::string once = serialise_circuit_text(Surface::ExperimentArea);
    reset_model_state();
    ASSERT_TRUE(parse_circuit_text(once, Surface::ExperimentArea));
    EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), once);
}

TEST_F(LongWires, WiresTooLongEvenThinnedAreRefusedAsTooLarge) {
    struct Case { const char* what; std::vector<Point> points; Surface kind; };
    const Case cases[] = {
        {"a scribble of 600 000 pixels", scribble(600000), Surface::ExperimentArea},
        {"a zigzag across the whole coordinate range", zigzag(kMaxWirePoints + 1), Surface::ExperimentArea},
        {"a board wire beyond the bound", scribble(kThinWirePointsAbove + 1), Surface::Board},
    };
    for (const Case& c : cases) {
        const std::string text = wire_text(c.points, c.kind);
        EXPECT_EQ(circuit_text_fault(text, c.kind), TextFault::TooLarge) << c.what;
        EXPECT_FALSE(parse_circuit_text(text, c.kind)) << c.what;
        EXPECT_TRUE(model().wires.empty() && model().hand_wires.empty()) << c.what;
    }
    EXPECT_EQ(circuit_text_fault("x", Surface::ExperimentArea), TextFault::Invalid);
    EXPECT_EQ(circuit_text_fault("", Surface::ExperimentArea), TextFault::None);
}

}  // namespace
