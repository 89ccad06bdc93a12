/*
 * Turns a freehand wire into a smooth one. wire_knots keeps widely spaced points,
 * compute_curve_control_points fits one cubic Bezier per knot pair by solving a tridiagonal system
 * per axis, and resample_wire_points samples those curves at a fixed step. thin_wire_points chains
 * the three with step 5, and resampled_point_count predicts the output size by the same
 * per-segment rule.
 */
#include "model/wire_smoothing.h"

#include <algorithm>
#include <cmath>

#include "model/names/circuit_numbers.h"

namespace {
int cut(double v) { return static_cast<int>(std::trunc(v)); }
}  // namespace

double point_distance(const Point& a, const Point& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

std::vector<Point> wire_knots(const std::vector<Point>& points) {
    const size_t n = points.size();
    if (n == 0) return {};
    std::vector<Point> kept{points.front()};
    for (size_t i = 1; i + 1 < n; ++i) {
        const Point& last = kept.back();
        const double dx = points[i].x - last.x, dy = points[i].y - last.y;
        // 1600 is 40 squared. From (0,0), a point at (30,30) gives 1800 and is kept, while one at
        // (20,20) gives 800 and is dropped. The first and last input points skip this test.
        if (dx * dx + dy * dy - 1600.0 > kTolerance) kept.push_back(points[i]);
    }
    if (n > 1) kept.push_back(points.back());
    return kept;
}

void thin_wire_points(const std::vector<Point>& points, std::vector<Point>& result) {
    result.clear();
    if (points.empty()) return;
    resample_wire_points(wire_knots(points), 5.0, result);
}

size_t resampled_point_count(const std::vector<Point>& knots, double step) {
    if (step - 0.1 < -kTolerance || knots.empty()) return 0;
    size_t count = 1;
    for (size_t i = 1; i < knots.size(); ++i)
        count += static_cast<size_t>(std::max(1, cut(point_distance(knots[i - 1], knots[i]) / step)));
    return count;
}

void solve_first_control_points(const std::vector<double>& r, std::vector<double>& s) {
    const size_t m = r.size();
    s.assign(m, 0.0);
    if (m == 0) return;
    std::vector<double> t(m, 0.0);
    double b = 2.0;
    s[0] = r[0] / b;
    for (size_t i = 1; i < m; ++i) {
        t[i] = 1.0 / b;
        // The diagonal is 2 in the first row, 4 in the middle rows and 3.5 in the last, with ones
        // beside it. t keeps each row's elimination factor for the back substitution below.
        b = (i < m - 1 ? 4.0 : 3.5) - t[i];
        s[i] = (r[i] - s[i - 1]) / b;
    }
    for (size_t i = 1; i < m; ++i) s[m - i - 1] -= t[m - i] * s[m - i];
}

void compute_curve_control_points(const std::vector<Point>& k, std::vector<Point>& first,
                                  std::vector<Point>& second) {
    first.clear();
    second.clear();
    if (k.size() < 2) return;
    const size_t m = k.size() - 1;
    if (m == 1) {
        // A lone segment gets its controls at one and two thirds of the way: (0,0) to (30,9) gives
        // (10,3) and (20,6).
        Point c1{cut((2.0 * k[0].x + k[1].x) / 3.0), cut((2.0 * k[0].y + k[1].y) / 3.0)};
        first.push_back(c1);
        second.push_back({2 * c1.x - k[0].x, 2 * c1.y - k[0].y});
        return;
    }
    std::vector<double> sx, sy;
    for (int axis = 0; axis < 2; ++axis) {
        auto co = [&](size_t i) { return static_cast<double>(axis == 0 ? k[i].x : k[i].y); };
        std::vector<double> r(m);
        r[0] = co(0) + 2.0 * co(1);
        for (size_t i = 1; i + 1 < m; ++i) r[i] = 4.0 * co(i) + 2.0 * co(i + 1);
        r[m - 1] = (8.0 * co(m - 1) + co(m)) / 2.0;
        solve_first_control_points(r, axis == 0 ? sx : sy);
    }
    for (size_t i = 0; i < m; ++i) {
        first.push_back({cut(sx[i]), cut(sy[i])});
        if (i < m - 1)
            second.push_back({cut(2.0 * k[i + 1].x - sx[i + 1]), cut(2.0 * k[i + 1].y - sy[i + 1])});
        else
            second.push_back({cut((k[m].x + sx[m - 1]) / 2.0), cut((k[m].y + sy[m - 1]) / 2.0)});
    }
}

void resample_wire_points(const std::vector<Point>& knots, double step, std::vector<Point>& result) {
    if (step - 0.1 < -kTolerance || knots.empty()) return;
    std::vector<Point> first, second, out;
    compute_curve_control_points(knots, first, second);
    for (size_t i = 1; i < knots.size(); ++i) {
        const Point &p = knots[i - 1], &q = knots[i], &a = first[i - 1], &b = second[i - 1];
        out.push_back(p);
        const int n = cut(point_distance(p, q) / step);
        for (int j = 2; j <= n; ++j) {
            // Samples at (j-1)/n for j from 2 to n. With n of 4, the inner points sit at t of
            // 0.25, 0.5 and 0.75 after the start knot.
            const double t = static_cast<double>(j - 1) / n, u = 1.0 - t;
            const double w0 = u * u * u, w1 = 3.0 * t * u * u, w2 = 3.0 * u * t * t, w3 = t * t * t;
            out.push_back({cut(w0 * p.x + w1 * a.x + w2 * b.x + w3 * q.x),
                           cut(w0 * p.y + w1 * a.y + w2 * b.y + w3 * q.y)});
        }
    }
    out.push_back(knots.back());
    result = out;
}
