#include <gtest/gtest.h>

#include "model/wire_smoothing.h"

namespace {
using Points = std::vector<Point>;

TEST(WireSmoothing, ThinningKeepsPointsMoreThanFortyPixelsApartAndTheLastPoint) {
    // (40,0) lies exactly 40 px from the first point and is dropped; the last point is kept
    // however close it is.
    const Points path{{0, 0}, {10, 0}, {30, 0}, {40, 0}, {41, 0}, {50, 0}, {90, 0}, {95, 0}};
    Points thinned;
    thin_wire_points(path, thinned);
    // Knots (0,0), (41,0), (90,0), (95,0) resampled: every knot is on the wire in order.
    ASSERT_FALSE(thinned.empty());
    EXPECT_EQ(thinned.front(), (Point{0, 0}));
    EXPECT_EQ(thinned.back(), (Point{95, 0}));
    for (const Point& knot : {Point{41, 0}, Point{90, 0}})
        EXPECT_NE(std::find(thinned.begin(), thinned.end(), knot), thinned.end()) << knot.x;
    EXPECT_EQ(std::find(thinned.begin(), thinned.end(), Point{40, 0}), thinned.end());
}

TEST(WireSmoothing, ControlPointsOfTheWorkedExamples) {
    struct Case {
        Points knots, first, second;
    };
    const Case cases[] = {
        {{{0, 0}, {20, 0}}, {{6, 0}}, {{12, 0}}},
        {{{0, 0}, {100, 0}, {100, 100}}, {{41, -8}, {116, 16}}, {{83, -16}, {108, 58}}},
    };
    for (const Case& c : cases) {
        Points first, second;
        compute_curve_control_points(c.knots, first, second);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST(WireSmoothing, ResamplingEveryFivePixels) {
    struct Case {
        Points knots, expected;
    };
    const Case cases[] = {
        {{{0, 0}, {20, 0}}, {{0, 0}, {4, 0}, {9, 0}, {14, 0}, {20, 0}}},
        // A segment shorter than two steps gets no inner points.
        {{{0, 0}, {9, 0}}, {{0, 0}, {9, 0}}},
        // A knot repeated at the end adds a zero-length segment: the point occurs twice.
        {{{0, 0}, {9, 0}, {9, 0}}, {{0, 0}, {9, 0}, {9, 0}}},
        // One knot is the whole wire.
        {{{3, 4}}, {{3, 4}}},
    };
    for (const Case& c : cases) {
        Points out;
        resample_wire_points(c.knots, 5, out);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(WireSmoothing, CoordinatesLeftOfTheOriginAreTruncatedTowardZero) {
    // Control points of (-20,0)-(0,0): first at trunc(-40/3) = -13, not -14.
    Points first, second;
    compute_curve_control_points({{-20, 0}, {0, 0}}, first, second);
    EXPECT_EQ(first, (Points{{-13, 0}}));
    Points out;
    resample_wire_points({{-20, -15}, {0, 0}}, 5, out);
    for (const Point& p : out) {
        EXPECT_LE(p.x, 0);
        EXPECT_LE(p.y, 0);
    }
}

TEST(WireSmoothing, TinyStepOrNoKnotsLeaveTheResultAlone) {
    Points out{{7, 7}};
    resample_wire_points({{0, 0}, {20, 0}}, 0.05, out);
    EXPECT_EQ(out, (Points{{7, 7}}));
    resample_wire_points({}, 5, out);
    EXPECT_EQ(out, (Points{{7, 7}}));
    thin_wire_points({}, out);
    EXPECT_TRUE(out.empty());
}
}  // namespace
