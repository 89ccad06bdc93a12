/*
 * Keeps the board's junction list in step with its wires and symbols, matching junctions by exact
 * grid point. add_to_node_at_point merges ids and terminals into the first junction at a point or
 * appends a new one, and replace_in_node_table renames or drops entries across all junctions and
 * then prunes them. find_hand_wire_at_point locates a wire by a vertex or by the open inside of an
 * axis-parallel segment. split_hand_wire_at_point takes that result and either joins at a wire end
 * or cuts the wire in two under a new id from the running counter. reconnect_hand_part combines
 * these for a symbol whose cell spans points x..x+2 and y..y+2: it splits the wires at its four
 * side midpoints, deletes wire pieces inside the cell and records terminals shared with touching
 * symbols.
 */
#include "handboard/connectivity.h"

#include <algorithm>

#include "handboard/symbol_table.h"
#include "model/kinds.h"
#include "model/model_state.h"

namespace {

bool contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }
bool contains(const std::vector<std::string>& list, const std::string& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// A junction's size counts wire_ids, second_ids and terminals together, so two wire ends plus one
// terminal make 3 and set flag to 1.
size_t entry_count(const HandJunction& j) { return j.wire_ids.size() + j.second_ids.size() + j.terminals.size(); }
void refresh_flag(HandJunction& j) { j.flag = entry_count(j) >= 3 ? 1 : 0; }

// Builds a fresh list keeping order: each copy of old_value becomes new_value, or is left out when
// is_none says new_value names nothing; other entries pass unchanged.
template <class T, class IsNone>
void rename_entries(std::vector<T>& list, const T& old_value, const T& new_value, IsNone is_none) {
    std::vector<T> out;
    for (const T& v : list) {
        if (v != old_value) out.push_back(v);
        else if (!is_none(new_value)) out.push_back(new_value);
    }
    list = std::move(out);
}

// Lies strictly between a and b on the segment a-b, which is vertical or horizontal.
bool strictly_inside(Point p, Point a, Point b) {
    // Only the open inside counts, so a point equal to an end is left to the caller's vertex test;
    // a diagonal segment or one with a == b never matches.
    if (a.x == b.x && p.x == a.x) return p.y > std::min(a.y, b.y) && p.y < std::max(a.y, b.y);
    if (a.y == b.y && p.y == a.y) return p.x > std::min(a.x, b.x) && p.x < std::max(a.x, b.x);
    return false;
}

// Passing the same id as old start and old end with 0 replacements removes it from both lists of
// every junction, and any junction left with fewer than two entries goes.
void drop_wire_ids(int id) { replace_in_node_table(model().hand_junctions, id, 0, id, 0, "", ""); }

}  // namespace

// Only the first junction at p is changed; ids of 0 or less and empty terminals are skipped, and
// values already present are not added twice.
void add_to_node_at_point(std::vector<HandJunction>& junctions, Point p, int start1, int start2, int end1, int end2,
                          const std::string& terminal1, const std::string& terminal2) {
    for (HandJunction& j : junctions) {
        if (!(j.position == p)) continue;
        for (int id : {start1, start2})
            if (id > 0 && !contains(j.wire_ids, id)) j.wire_ids.push_back(id);
        for (int id : {end1, end2})
            if (id > 0 && !contains(j.second_ids, id)) j.second_ids.push_back(id);
        for (const std::string* t : {&terminal1, &terminal2})
            if (!t->empty() && !contains(j.terminals, *t)) j.terminals.push_back(*t);
        refresh_flag(j);
        return;
    }
    // A junction created here may hold a single entry; it stays until replace_in_node_table next
    // prunes the list.
    HandJunction j;
    j.position = p;
    for (int id : {start1, start2})
        if (id > 0) j.wire_ids.push_back(id);
    for (int id : {end1, end2})
        if (id > 0) j.second_ids.push_back(id);
    for (const std::string* t : {&terminal1, &terminal2})
        if (!t->empty()) j.terminals.push_back(*t);
    refresh_flag(j);
    junctions.push_back(std::move(j));
}

// Each list is touched only when its old value names something (id > 0, non-empty text), so
// passing 0 and "" leaves it alone; pruning still runs on every junction, so an all-none call just
// drops junctions under two entries.
void replace_in_node_table(std::vector<HandJunction>& junctions, int old_start, int new_start, int old_end,
                           int new_end, const std::string& old_terminal, const std::string& new_terminal) {
    std::vector<HandJunction> kept;
    for (HandJunction& j : junctions) {
        // A new id of 0 or less turns the rename into a removal.
        const auto no_id = [](int v) { return v <= 0; };
        if (old_start > 0) rename_entries(j.wire_ids, old_start, new_start, no_id);
        if (old_end > 0) rename_entries(j.second_ids, old_end, new_end, no_id);
        if (!old_terminal.empty())
            rename_entries(j.terminals, old_terminal, new_terminal, [](const std::string& s) { return s.empty(); });
        refresh_flag(j);
        if (entry_count(j) >= 2) kept.push_back(std::move(j));
    }
    junctions = std::move(kept);
}

// Wires and their points are scanned in list order, with point j tested as a vertex before the
// segment ending at j; the outputs are written only on a hit. Example: wire (0,0),(4,0) and p =
// (2,0): j = 0 misses, j = 1 is not equal but lies inside, giving point_number 2 and on_vertex 0,
// the number of the segment's far vertex and so where p would be inserted.
int find_hand_wire_at_point(Point p, int& point_number, int& on_vertex) {
    const auto& wires = model().hand_wires;
    for (size_t w = 0; w < wires.size(); ++w) {
        const auto& pts = wires[w].points;
        for (size_t j = 0; j < pts.size(); ++j) {
            if (pts[j] == p) {
                point_number = static_cast<int>(j) + 1;
                on_vertex = 1;
                return static_cast<int>(w) + 1;
            }
            if (j > 0 && strictly_inside(p, pts[j - 1], pts[j])) {
                point_number = static_cast<int>(j) + 1;
                on_vertex = 0;
                return static_cast<int>(w) + 1;
            }
        }
    }
    return 0;
}

std::array<std::string, 4> hand_terminals_by_side(int symbol_index) {
    std::array<std::string, 4> out;
    // When the component's code has no symbol row, all four names stay empty.
    const Component& c = at1(model().hand_components, symbol_index);
    const SymbolRow* row = symbol_row(c.frame_or_shape);
    if (!row) return out;
    for (int side = 0; side < 4; ++side)
        if (*row->terminals[static_cast<size_t>(side)]) out[static_cast<size_t>(side)] = c.id_name + row->terminals[static_cast<size_t>(side)];
    return out;
}

void split_point_list(const std::vector<Point>& points, int k, std::vector<Point>& first, std::vector<Point>& second) {
    // k is clamped to 1..size and point k goes into both halves, ending the first and starting the
    // second. Example: four points and k = 2 give first {p1,p2} and second {p2,p3,p4}.
    const size_t cut = static_cast<size_t>(std::clamp(k, 1, static_cast<int>(points.size())));
    first.assign(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(cut));
    second.assign(points.begin() + static_cast<std::ptrdiff_t>(cut - 1), points.end());
}

int is_segment_between(const std::vector<Point>& points, Point a, Point b) {
    if (points.size() < 2) return 0;
    // Only the first two points are compared, which is exact for the two-point wires
    // reconnect_hand_part tests.
    return ((points[0] == a && points[1] == b) || (points[0] == b && points[1] == a)) ? 1 : 0;
}

bool cuts_hand_wire(int wire_index, int point_number, int on_vertex) {
    const int n = static_cast<int>(at1(model().hand_wires, wire_index).points.size());
    // A join at the first point or at the last vertex only extends the wire; anything else cuts.
    // Example: with 3 points, point_number 3 and on_vertex 0 is inside the last segment and cuts.
    return point_number != 1 && !(point_number == n && on_vertex == 1);
}

int hand_wire_cuts_at(Point cell) {
    int cuts = 0;
    // All four side midpoints are counted whether or not the symbol has a terminal there, matching
    // reconnect_hand_part, which splits at every side.
    for (int side = 0; side < 4; ++side) {
        int dx = 0, dy = 0, k = 0, on_vertex = 0;
        side_offset(side, dx, dy);
        const int w = find_hand_wire_at_point({cell.x + dx, cell.y + dy}, k, on_vertex);
        if (w > 0 && cuts_hand_wire(w, k, on_vertex)) ++cuts;
    }
    return cuts;
}

void split_hand_wire_at_point(int start_id, int end_id, const std::string& terminal, int wire_index, Point p,
                              int point_number, int on_vertex) {
    ModelState& m = model();
    Wire& w = at1(m.hand_wires, wire_index);
    const int n = static_cast<int>(w.points.size());
    // At the first point the wire's own id joins as a start beside start_id, with end_id recorded
    // as an end.
    if (point_number == 1) {
        add_to_node_at_point(m.hand_junctions, p, w.wire_id, start_id, end_id, 0, terminal, "");
        return;
    }
    // At the last vertex the wire's id joins as an end instead.
    if (point_number == n && on_vertex == 1) {
        add_to_node_at_point(m.hand_junctions, p, start_id, 0, w.wire_id, end_id, terminal, "");
        return;
    }
    // The steps that cut check for a number first; without one nothing is cut or joined here
    // rather than two wires sharing an id.
    if (!take_running_number(m.hand_wire_counter)) return;
    // A point inside a segment becomes a new vertex at index point_number - 1, so point_number
    // then names p. Example: (0,0),(4,0), p = (2,0) and k = 2 give (0,0),(2,0),(4,0), split into
    // (0,0),(2,0) and (2,0),(4,0).
    if (on_vertex == 0) w.points.insert(w.points.begin() + (point_number - 1), p);
    Wire second;
    std::vector<Point> first_points;
    split_point_list(w.points, point_number, first_points, second.points);
    w.points = std::move(first_points);
    // The first piece keeps the old id and the second takes the counter's new value.
    second.wire_id = m.hand_wire_counter;
    second.colour = w.colour;
    const int old_id = w.wire_id;
    // Inserting at 0-based wire_index places the second piece right after the original 1-based
    // wire; w is not used after this insert, which may move the vector's elements.
    m.hand_wires.insert(m.hand_wires.begin() + wire_index, second);
    // The old wire's far end now belongs to the second piece, so every junction that listed old_id
    // as an end gets the new id; start entries stay with the first piece.
    replace_in_node_table(m.hand_junctions, 0, 0, old_id, second.wire_id, "", "");
    // At p the second piece starts and the old wire ends, together with the caller's ids and
    // terminal.
    add_to_node_at_point(m.hand_junctions, p, second.wire_id, start_id, old_id, end_id, terminal, "");
}

void detach_hand_part_terminals(int symbol_index) {
    const Component& c = at1(model().hand_components, symbol_index);
    // Parts whose id_name begins with "变阻" or "双掷" have three terminal names; all others have two.
    const bool three = c.id_name.rfind("变阻", 0) == 0 || c.id_name.rfind("双掷", 0) == 0;
    std::vector<std::string> names;
    if (three) names = {c.id_name + "左∧", c.id_name + "右∧", c.id_name + "右∨"};
    else names = {c.id_name + "∧", c.id_name + "∨"};
    // Each name is dropped from every junction, and junctions left with fewer than two entries go
    // with it.
    for (const std::string& name : names) replace_in_node_table(model().hand_junctions, 0, 0, 0, 0, name, "");
}

void reconnect_hand_part(int symbol_index) {
    ModelState& m = model();
    const int x = at1(m.hand_components, symbol_index).x;
    const int y = at1(m.hand_components, symbol_index).y;
    const std::array<std::string, 4> own = hand_terminals_by_side(symbol_index);
    std::array<Point, 4> mid;
    for (int side = 0; side < 4; ++side) {
        int dx = 0, dy = 0;
        side_offset(side, dx, dy);
        mid[static_cast<size_t>(side)] = {x + dx, y + dy};
    }
    // The middle point of the symbol's cell.
    const Point centre{x + 1, y + 1};

    // The wire through each side midpoint is split or joined there with that side's terminal; a
    // side without a terminal still cuts the wire, but records no terminal.
    for (int side = 0; side < 4; ++side) {
        int k = 0, on_vertex = 0;
        const int w = find_hand_wire_at_point(mid[static_cast<size_t>(side)], k, on_vertex);
        if (w > 0) split_hand_wire_at_point(0, 0, own[static_cast<size_t>(side)], w, mid[static_cast<size_t>(side)], k, on_vertex);
    }

    // The wire pieces inside the symbol go.
    std::vector<Point> inner = {centre, mid[0], mid[1], mid[2], mid[3]};
    // This runs after the splits, so the cut pieces end at the midpoints: a three-point wire goes
    // when it bends at the centre, a two-point wire when it links any two of the centre and the
    // midpoints, and a wire under two points goes outright.
    std::vector<Wire> kept;
    std::vector<int> removed;
    for (const Wire& w : m.hand_wires) {
        bool remove = false;
        if (w.points.size() == 3) remove = w.points[1] == centre;
        else if (w.points.size() == 2) {
            for (size_t a = 0; a < inner.size() && !remove; ++a)
                for (size_t b = a + 1; b < inner.size() && !remove; ++b)
                    remove = is_segment_between(w.points, inner[a], inner[b]) == 1;
        } else if (w.points.size() < 2) remove = true;
        if (remove && w.points.size() >= 2) removed.push_back(w.wire_id);
        if (!remove) kept.push_back(w);
    }
    // Removed ids leave the junctions only after every wire has been checked.
    for (int id : removed) drop_wire_ids(id);
    m.hand_wires = std::move(kept);

    // Terminals of neighbouring symbols that touch our own.
    struct Relation { int dx, dy; int shared; int their_side; int own_side; bool theirs_first; };
    static constexpr Relation kRelations[] = {
        {-2, 0, kLeft, kRight, kLeft, true},    {2, 0, kRight, kLeft, kRight, false},
        {0, -2, kTop, kBottom, kTop, false},    {0, 2, kBottom, kTop, kBottom, true},
        {-1, 1, kLeft, kTop, kLeft, true},      {-1, -1, kLeft, kBottom, kLeft, true},
        {1, 1, kRight, kTop, kRight, true},     {1, -1, kRight, kBottom, kRight, true},
        {1, -1, kTop, kLeft, kTop, true},       {-1, -1, kTop, kRight, kTop, true},
        {1, 1, kBottom, kLeft, kBottom, true},  {-1, 1, kBottom, kRight, kBottom, true},
    };
    for (size_t s = 1; s <= m.hand_components.size(); ++s) {
        if (static_cast<int>(s) == symbol_index) continue;
        const Component& other = m.hand_components[s - 1];
        const std::array<std::string, 4> theirs = hand_terminals_by_side(static_cast<int>(s));
        for (const Relation& r : kRelations) {
            const std::string& t = theirs[static_cast<size_t>(r.their_side)];
            const std::string& o = own[static_cast<size_t>(r.own_side)];
            // A neighbour may match more than one row when offsets repeat, such as (1, -1), and
            // each match adds its own pair.
            if (t.empty() || o.empty() || other.x - x != r.dx || other.y - y != r.dy) continue;
            const Point shared = mid[static_cast<size_t>(r.shared)];
            if (r.theirs_first) add_to_node_at_point(m.hand_junctions, shared, 0, 0, 0, 0, t, o);
            else add_to_node_at_point(m.hand_junctions, shared, 0, 0, 0, 0, o, t);
        }
    }
}

// Looks only at the two end names "左∧" and "右∨", stopping as soon as both have been found in some
// junction.
int rheostat_connected_end(int symbol_index) {
    const std::string& id = at1(model().hand_components, symbol_index).id_name;
    bool left = false, right = false;
    for (const HandJunction& j : model().hand_junctions) {
        left = left || contains(j.terminals, id + "左∧");
        right = right || contains(j.terminals, id + "右∨");
        if (left && right) break;
    }
    if (right && !left) return 1;
    if (left && !right) return 2;
    return 0;
}

std::string hand_terminal_at_point(Point p) {
    // Within one symbol no two terminals share a point, so only the symbols' order matters.
    const auto& list = model().hand_components;
    for (size_t i = 0; i < list.size(); ++i) {
        const SymbolRow* row = symbol_row(list[i].frame_or_shape);
        if (!row) continue;
        for (int side = 0; side < 4; ++side) {
            const char* mark = row->terminals[static_cast<size_t>(side)];
            int dx = 0, dy = 0;
            side_offset(side, dx, dy);
            // Symbols without a row are skipped, and the first symbol in list order whose marked
            // side midpoint equals p wins.
            if (*mark && p == Point{list[i].x + dx, list[i].y + dy}) return list[i].id_name + mark;
        }
    }
    return "";
}
