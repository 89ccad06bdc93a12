#pragma once
// Freehand wires are thinned to a few knots and replaced by a smooth cubic Bezier spline
// through them, sampled about every 5 pixels. Every coordinate that comes from a double is
// truncated toward zero.
#include <cstddef>
#include <vector>

#include "model/records.h"

double point_distance(const Point& a, const Point& b);
// The first point, every point more than 40 px from the last kept one, and the last point.
std::vector<Point> wire_knots(const std::vector<Point>& points);
// The wire_knots resampled with step 5. `result` is cleared first.
void thin_wire_points(const std::vector<Point>& points, std::vector<Point>& result);
// How many points resample_wire_points(knots, step) makes, without making them.
size_t resampled_point_count(const std::vector<Point>& knots, double step);
// The spline through the knots sampled with the given step; result untouched for a step
// below 0.1 or no knots.
void resample_wire_points(const std::vector<Point>& knots, double step, std::vector<Point>& result);
// One first and one second control point per segment (segment i joins knot i to knot i+1).
void compute_curve_control_points(const std::vector<Point>& knots, std::vector<Point>& first,
                                  std::vector<Point>& second);
// The tridiagonal system of the first control points, for one coordinate.
void solve_first_control_points(const std::vector<double>& right_hand_sides, std::vector<double>& solution);
