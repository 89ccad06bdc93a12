#include "solver/nested_dissection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace {

// Parts this small are ordered as they come: cutting them further saves next to nothing.
constexpr int kSmallPart = 8;

// A stretch of the vertex list: a part still to be ordered, or a cut to be ordered as it is.
struct Stretch {
    int begin = 0;
    int end = 0;
    bool cut = false;
};

// The level that cuts a part most evenly with few vertices: where some level leaves at least a
// quarter on both sides, the narrowest of those (then the most even), else the most even. -1
// when no level leaves vertices on both sides or the cut would hold half the part.
int cutting_level(const std::vector<int>& width, int size) {
    const int levels = static_cast<int>(width.size());
    int best = -1;
    std::tuple<bool, int, int> best_score;
    int before = levels > 0 ? width[0] : 0;
    for (int m = 1; m + 1 < levels; ++m) {
        const int across = width[static_cast<size_t>(m)];
        const int after = size - before - across;
        const bool balanced = 4 * before >= size && 4 * after >= size;
        const std::tuple<bool, int, int> score{!balanced, balanced ? across : 0, std::abs(before - after)};
        if (best < 0 || score < best_score) {
            best = m;
            best_score = score;
        }
        before += across;
    }
    if (best >= 0 && 2 * width[static_cast<size_t>(best)] > size) return -1;
    return best;
}

}  // namespace

std::vector<int> nested_dissection_order(const std::vector<int>& start, const std::vector<int>& adjacent) {
    const int n = static_cast<int>(start.size()) - 1;
    if (n <= 0) return {};
    const auto degree = [&](int v) { return start[static_cast<size_t>(v) + 1] - start[static_cast<size_t>(v)]; };
    const int crowded = std::max(16, static_cast<int>(10.0 * std::sqrt(static_cast<double>(n))));
    std::vector<int> vertices, last;
    for (int v = 0; v < n; ++v) (degree(v) > crowded ? last : vertices).push_back(v);

    std::vector<int> part(static_cast<size_t>(n), -1);  // the part a waiting vertex is in
    std::vector<int> level(static_cast<size_t>(n), -1);
    std::vector<int> queue, width;
    queue.reserve(static_cast<size_t>(n));
    // Visits the vertices of part `id` breadth-first from `root`: the visit order goes to
    // queue, each one's distance from root to level (-1 for those not reached).
    const auto search = [&](int root, int id, const Stretch& s) {
        for (int k = s.begin; k < s.end; ++k) level[static_cast<size_t>(vertices[static_cast<size_t>(k)])] = -1;
        queue.assign(1, root);
        level[static_cast<size_t>(root)] = 0;
        for (size_t head = 0; head < queue.size(); ++head) {
            const int v = queue[head];
            for (int k = start[static_cast<size_t>(v)]; k < start[static_cast<size_t>(v) + 1]; ++k) {
                const int u = adjacent[static_cast<size_t>(k)];
                if (part[static_cast<size_t>(u)] != id || level[static_cast<size_t>(u)] >= 0) continue;
                level[static_cast<size_t>(u)] = level[static_cast<size_t>(v)] + 1;
                queue.push_back(u);
            }
        }
    };

    std::vector<int> order;
    order.reserve(static_cast<size_t>(n));
    std::vector<Stretch> stack{{0, static_cast<int>(vertices.size()), false}};
    for (int parts = 0; !stack.empty();) {
        const Stretch s = stack.back();
        stack.pop_back();
        const auto begin = vertices.begin() + s.begin, end = vertices.begin() + s.end;
        const int size = s.end - s.begin;
        if (s.cut || size <= kSmallPart) {
            order.insert(order.end(), begin, end);
            continue;
        }
        const int id = parts++;
        for (auto it = begin; it != end; ++it) part[static_cast<size_t>(*it)] = id;
        search(*begin, id, s);
        if (static_cast<int>(queue.size()) < size) {
            // Not connected: the piece reached and the rest are ordered apart.
            const int split = static_cast<int>(std::partition(begin, end, [&](int v) { return level[static_cast<size_t>(v)] >= 0; }) - vertices.begin());
            stack.push_back({split, s.end, false});
            stack.push_back({s.begin, split, false});
            continue;
        }
        search(queue.back(), id, s);
        width.assign(static_cast<size_t>(level[static_cast<size_t>(queue.back())]) + 1, 0);
        for (int v : queue) ++width[static_cast<size_t>(level[static_cast<size_t>(v)])];
        const int m = cutting_level(width, size);
        if (m < 0) {
            order.insert(order.end(), begin, end);
            continue;
        }
        const auto below = std::partition(begin, end, [&](int v) { return level[static_cast<size_t>(v)] < m; });
        const auto above = std::partition(below, end, [&](int v) { return level[static_cast<size_t>(v)] > m; });
        const int first_above = static_cast<int>(below - vertices.begin()), first_cut = static_cast<int>(above - vertices.begin());
        stack.push_back({first_cut, s.end, true});
        stack.push_back({first_above, first_cut, false});
        stack.push_back({s.begin, first_above, false});
    }
    order.insert(order.end(), last.begin(), last.end());
    return order;
}
