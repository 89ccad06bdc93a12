#include "model/experiment_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "model/kinds.h"
#include "model/model_state.h"
#include "model/wire_smoothing.h"
#include "model/experiment_text_fields.h"

namespace {

using namespace experiment_text_fields;

// ---- writing ---------------------------------------------------------------------------

class Writer {
public:
    explicit Writer(std::string_view marker) : marker_(marker) {}
    Writer& i(int v) { out_ += std::to_string(v); return end(); }
    Writer& d(double v) { out_ += format_double(v); return end(); }
    Writer& t(const std::string& v) { out_ += escape_text(v); return end(); }
    Writer& raw(const std::string& v) { out_ += v; return end(); }
    std::string finish() { return std::move(out_) + std::string(kRecordEnd); }

private:
    Writer& end() { out_ += marker_; return *this; }
    std::string_view marker_;
    std::string out_;
};

template <class T, class F>
std::string item_list(const std::vector<T>& items, F put) {
    std::string s;
    for (const T& v : items) {
        put(s, v);
        s += kItem;
    }
    return s;
}

std::string point_list(const std::vector<Point>& points) {
    return item_list(points, [](std::string& s, const Point& p) {
        s += std::to_string(p.x);
        s += kItem;
        s += std::to_string(p.y);
    });
}

std::string font_list(const Font& f) {
    std::string s;
    for (int v : {f.angle, f.bold, f.italic, f.underline, f.strikeout, f.size}) {
        s += std::to_string(v);
        s += kItem;
    }
    return s + escape_text(f.face_name) + std::string(kItem);
}

std::string write_component(const Component& c) {
    return Writer(kComponent)
        .t(c.id_name).t(c.display_name).i(c.name_is_single_byte).t(c.kind)
        .i(c.state).i(c.aux_state).i(c.x).i(c.y)
        .d(c.emf_or_zero_angle).d(c.resistance).d(c.rated_current_or_range)
        .d(c.rated_voltage_or_range).d(c.power_temperature_or_angle)
        .i(c.params_hidden).i(c.frame_or_shape)
        .i(c.probe1_x).i(c.probe1_y).i(c.probe2_x).i(c.probe2_y)
        .finish();
}

std::string write_wire(const Wire& w) {
    return Writer(kWire).i(w.wire_id).raw(point_list(w.points)).i(w.colour)
        .t(w.from_terminal).t(w.to_terminal).finish();
}

std::string write_junction(const HandJunction& j) {
    auto ints = [](const std::vector<int>& v) {
        return item_list(v, [](std::string& s, int n) { s += std::to_string(n); });
    };
    auto texts = [](const std::vector<std::string>& v) {
        return item_list(v, [](std::string& s, const std::string& t) { s += escape_text(t); });
    };
    return Writer(kJunction)
        .raw(std::to_string(j.position.x) + std::string(kItem) + std::to_string(j.position.y))
        .raw(j.flag == 1 ? "真" : "假")
        .raw(ints(j.wire_ids)).raw(ints(j.second_ids)).raw(texts(j.terminals))
        .finish();
}

std::string write_annotation(const Annotation& a) {
    return Writer(kAnnotation)
        .i(a.x).i(a.y).i(a.width).i(a.height).i(a.text_padding).i(a.line_height)
        .raw(font_list(a.font)).i(a.colour).t(a.text)
        .finish();
}

std::string write_arrow(const Arrow& a) {
    // The type goes last so that a record without it still reads field for field.
    return Writer(kArrow)
        .i(a.colour).i(a.blade_length).i(a.shaft_width).i(a.x).i(a.y).i(a.dx).i(a.dy).i(a.arrow_type)
        .finish();
}

// ---- reading ---------------------------------------------------------------------------

struct ReadLists {
    std::vector<Component> components;
    std::vector<Wire> wires;
    std::vector<HandJunction> junctions;
    std::vector<Annotation> annotations;
    std::vector<Arrow> arrows;
};

constexpr int kMaxFontSize = 1000;

bool read_points(std::string_view field, std::vector<Point>& out) {
    std::vector<int> flat;
    if (!read_int_list(field, flat, false) || flat.size() % 2 != 0) return false;
    out.reserve(flat.size() / 2);
    for (size_t k = 0; k < flat.size(); k += 2) {
        Point p{flat[k], flat[k + 1]};
        if (!is_coordinate(p.x) || !is_coordinate(p.y)) return false;
        out.push_back(p);
    }
    return true;
}

bool read_font(std::string_view field, Font& f) {
    std::vector<std::string_view> items;
    // Seven entries, each followed by the item mark, so the split leaves an empty tail.
    if (!split_at_most(field, kItem, 8, items) || items.size() != 8 || !items.back().empty()) return false;
    int* ints[] = {&f.angle, &f.bold, &f.italic, &f.underline, &f.strikeout, &f.size};
    for (size_t k = 0; k < 6; ++k)
        if (!read_int(items[k], *ints[k])) return false;
    if (f.size < 1 || f.size > kMaxFontSize) return false;
    return read_text(items[6], f.face_name);
}

// The kind must be one the program can create on that surface, and state, auxiliary state and
// frame must lie in the ranges that kind uses: the drawing code adds to them. The identifier must
// be one the program gives that kind: wires and junctions name a part by it, so two parts under
// an empty one, or under names the program never gives, would be joined wherever either is.
// The part's row of the kinds table, or nullptr when it does not fit.
const KindInfo* fitting_kind(const Component& c, Surface surface) {
    const KindInfo* k = find_kind(c.kind);
    const bool fits = k && (k->made_on & surface_bit(surface)) && k->state.holds(c.state) &&
                      k->aux_state.holds(c.aux_state) && k->holds_frame(surface, c.frame_or_shape) &&
                      identifier_number(c.id_name, *k) > 0;
    return fits ? k : nullptr;
}

// Which one-only kinds of the surface a text has shown a part of, by row of the kinds table.
using KindsSeen = std::vector<bool>;

// False for a second part of a kind the surface holds one of at most: no step of the program
// makes one, and what looks for the one of its kind (the hint on the supply's loop, the diagram's
// supply, the multimeter's index) passes the second by.
bool first_of_its_kind(const KindInfo& k, Surface surface, KindsSeen& seen) {
    if (!(k.one_only & surface_bit(surface))) return true;
    const auto row = static_cast<size_t>(&k - all_kinds().data());
    if (seen[row]) return false;
    seen[row] = true;
    return true;
}

constexpr size_t kComponentFields = 19;
constexpr size_t kWireFields = 5;
// No record has more fields than a part's: a record of a million marks is refused before it
// fills a list of a million fields.
constexpr size_t kMostFields = kComponentFields;

bool read_component(const std::vector<std::string_view>& f, Surface surface, KindsSeen& seen,
                    std::vector<Component>& out) {
    if (f.size() != kComponentFields) return false;
    Component c;
    bool ok = read_text(f[0], c.id_name) && read_text(f[1], c.display_name) &&
              read_int(f[2], c.name_is_single_byte) && read_text(f[3], c.kind) &&
              read_int(f[4], c.state) && read_int(f[5], c.aux_state) &&
              read_int(f[6], c.x) && read_int(f[7], c.y) &&
              read_double(f[8], c.emf_or_zero_angle) && read_double(f[9], c.resistance) &&
              read_double(f[10], c.rated_current_or_range) && read_double(f[11], c.rated_voltage_or_range) &&
              read_double(f[12], c.power_temperature_or_angle) &&
              read_int(f[13], c.params_hidden) && read_int(f[14], c.frame_or_shape) &&
              read_int(f[15], c.probe1_x) && read_int(f[16], c.probe1_y) &&
              read_int(f[17], c.probe2_x) && read_int(f[18], c.probe2_y);
    const KindInfo* kind = ok ? fitting_kind(c, surface) : nullptr;
    if (!kind || !first_of_its_kind(*kind, surface, seen)) return false;
    for (int v : {c.x, c.y, c.probe1_x, c.probe1_y, c.probe2_x, c.probe2_y})
        if (!is_coordinate(v)) return false;
    out.push_back(std::move(c));
    return true;
}

// Wire ids, of wires and in junctions: the board numbers its wires on from the largest read.
bool is_wire_id(int id) { return id >= 0 && id <= kMaxRunningNumber; }

// A wire of the experiment area with more points than the editor ever draws, packed at least
// twice as densely as the editor packs them, is thinned as the editor thins while drawing (so a
// thinned wire reads back as it stands). One that is still too long (or any too long on the
// board, whose wires are grid lines) makes the file too large to open.
bool fit_wire_points(std::vector<Point>& points, Surface surface, bool& too_large) {
    if (points.size() <= kThinWirePointsAbove) return true;
    too_large = true;
    if (surface != Surface::ExperimentArea) return false;
    const std::vector<Point> knots = wire_knots(points);
    const size_t thinned = resampled_point_count(knots, 5.0);
    const bool dense = thinned * 2 <= points.size();
    if ((dense ? thinned : points.size()) > kMaxWirePoints) return false;
    too_large = false;
    if (dense) resample_wire_points(knots, 5.0, points);
    return true;
}

bool read_wire(const std::vector<std::string_view>& f, Surface surface, std::vector<Wire>& out, bool& too_large) {
    if (f.size() != kWireFields) return false;
    Wire w;
    if (!read_int(f[0], w.wire_id) || !read_points(f[1], w.points) || !read_int(f[2], w.colour) ||
        !read_text(f[3], w.from_terminal) || !read_text(f[4], w.to_terminal))
        return false;
    if (!is_wire_id(w.wire_id)) return false;
    if (!fit_wire_points(w.points, surface, too_large)) return false;
    out.push_back(std::move(w));
    return true;
}

bool read_junction(const std::vector<std::string_view>& f, std::vector<HandJunction>& out) {
    if (f.size() != 5) return false;
    HandJunction j;
    std::vector<std::string_view> pos;
    if (!split_at_most(f[0], kItem, 2, pos) || pos.size() != 2 || !read_int(pos[0], j.position.x) ||
        !read_int(pos[1], j.position.y) || !is_coordinate(j.position.x) || !is_coordinate(j.position.y))
        return false;
    j.flag = f[1] == "真" ? 1 : 0;
    if (!read_int_list(f[2], j.wire_ids, true) || !read_int_list(f[3], j.second_ids, true) ||
        !read_text_list(f[4], j.terminals))
        return false;
    for (const std::vector<int>* ids : {&j.wire_ids, &j.second_ids})
        if (!std::all_of(ids->begin(), ids->end(), is_wire_id)) return false;
    out.push_back(std::move(j));
    return true;
}

bool read_annotation(const std::vector<std::string_view>& f, std::vector<Annotation>& out) {
    if (f.size() != 9) return false;
    Annotation a;
    bool ok = read_int(f[0], a.x) && read_int(f[1], a.y) && read_int(f[2], a.width) &&
              read_int(f[3], a.height) && read_int(f[4], a.text_padding) && read_int(f[5], a.line_height) &&
              read_font(f[6], a.font) && read_int(f[7], a.colour) && read_text(f[8], a.text);
    if (!ok) return false;
    for (int v : {a.x, a.y, a.width, a.height, a.text_padding, a.line_height})
        if (!is_coordinate(v)) return false;
    out.push_back(std::move(a));
    return true;
}

bool read_arrow(const std::vector<std::string_view>& f, int default_type, std::vector<Arrow>& out) {
    if (f.size() != 7 && f.size() != 8) return false;
    Arrow a;
    a.arrow_type = default_type;
    int* ints[] = {&a.colour, &a.blade_length, &a.shaft_width, &a.x, &a.y, &a.dx, &a.dy, &a.arrow_type};
    for (size_t k = 0; k < f.size(); ++k)
        if (!read_int(f[k], *ints[k])) return false;
    for (int v : {a.blade_length, a.shaft_width, a.x, a.y, a.dx, a.dy})
        if (!is_coordinate(v)) return false;
    out.push_back(a);
    return true;
}

// Why a text was refused, beyond its being no drawing at all.
struct ReadProblem {
    bool too_large = false;
    std::string shared_identifier;
};

// Terminals and junctions name parts by identifier: two parts under one would be joined
// wherever either is. Empty when every identifier is a part's own.
std::string shared_identifier(const std::vector<Component>& parts) {
    std::unordered_set<std::string_view> seen;
    seen.reserve(parts.size());
    for (const Component& c : parts)
        if (!seen.insert(c.id_name).second) return c.id_name;
    return {};
}

// Makes the lists of parts and wires as large as the text's records of them at once: grown
// record by record, a large drawing's lists take up to twice the memory they need, and once a
// solve has given its memory back all of it is fresh pages.
void reserve_lists(std::string_view text, ReadLists& d) {
    const ListRoom room = list_room_for(text);
    d.components.reserve(room.components);
    d.wires.reserve(room.wires);
}

// Reads the whole text into d; false at the first fault. Touches no global.
bool read_drawing(const std::string& text, Surface surface, int default_arrow_type, ReadLists& d, ReadProblem& problem) {
    if ((surface != Surface::ExperimentArea && surface != Surface::Board) || !is_valid_utf8(text)) return false;
    reserve_lists(text, d);
    std::string_view rest(text);
    std::vector<std::string_view> fields;
    KindsSeen one_only_seen(all_kinds().size());
    while (!rest.empty()) {
        size_t end = find_mark(rest, kRecordEnd);
        if (end == std::string_view::npos) return false;  // truncated record
        std::string_view record = rest.substr(0, end);
        rest.remove_prefix(end + kRecordEnd.size());

        std::string_view marker = record_marker(record);
        if (marker.empty()) return false;
        if (!record_fields(record, marker, kMostFields, fields)) return false;

        bool ok = false;
        if (marker == kComponent) ok = read_component(fields, surface, one_only_seen, d.components);
        else if (marker == kWire) ok = read_wire(fields, surface, d.wires, problem.too_large);
        else if (marker == kJunction) ok = surface == Surface::Board && read_junction(fields, d.junctions);
        else if (marker == kAnnotation) ok = read_annotation(fields, d.annotations);
        else if (marker == kArrow) ok = read_arrow(fields, default_arrow_type, d.arrows);
        if (!ok) return false;
    }
    problem.shared_identifier = shared_identifier(d.components);
    return problem.shared_identifier.empty();
}

bool read_drawing(const std::string& text, Surface surface, ReadLists& d) {
    ReadProblem problem;
    return read_drawing(text, surface, model().arrow_type, d, problem);
}

// Into an emptied list (the usual case) the read list moves whole rather than item by item.
template <class T>
void append(std::vector<T>& to, std::vector<T>& from) {
    if (to.empty()) to = std::move(from);
    else to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// Raises the counter the kind draws its numbers from (a converted meter's is the one of the kind
// it came from), so that the next part placed never repeats a number that was read.
void raise_counter(int* counters, size_t count, const Component& c) {
    const KindInfo& kind = *find_kind(c.kind);
    const auto slot = static_cast<size_t>(kind.counter_slot);
    if (slot < count) counters[slot] = std::max(counters[slot], identifier_number(c.id_name, kind));
}

void apply_experiment(ReadLists& d) {
    ModelState& m = model();
    for (const Component& c : d.components) {
        raise_counter(m.component_type_counters.data(), m.component_type_counters.size(), c);
        if (c.kind == "温变电灯") m.temperature_lamp_present = 1;
    }
    append(m.components, d.components);
    append(m.wires, d.wires);
    append(m.annotations, d.annotations);
    append(m.arrows, d.arrows);
    m.multimeter_index = 0;
    for (size_t k = 0; k < m.components.size(); ++k)
        if (m.components[k].kind == "多用表") {
            m.multimeter_index = static_cast<int>(k) + 1;
            break;
        }
}

void apply_hand_drawing(ReadLists& d) {
    ModelState& m = model();
    m.hand_type_counters.fill(0);
    for (const Component& c : d.components)
        raise_counter(m.hand_type_counters.data(), m.hand_type_counters.size(), c);
    for (const Wire& w : d.wires) m.hand_wire_counter = std::max<int>(m.hand_wire_counter, w.wire_id);
    // An id a junction still names (a wire given up or saved half drawn) is never handed out
    // again, or a new wire would be joined where the old one started.
    for (const HandJunction& j : d.junctions) {
        for (int id : j.wire_ids) m.hand_wire_counter = std::max<int>(m.hand_wire_counter, id);
        for (int id : j.second_ids) m.hand_wire_counter = std::max<int>(m.hand_wire_counter, id);
    }
    append(m.hand_components, d.components);
    append(m.hand_wires, d.wires);
    append(m.hand_junctions, d.junctions);
    append(m.hand_annotations, d.annotations);
    append(m.hand_arrows, d.arrows);
}

// The component fields the animation timer writes, in the writer's order (write_component):
// a motor's frame and a heating flask's oil temperature.
constexpr size_t kKindField = 3;
constexpr size_t kTemperatureField = 12;
constexpr size_t kFrameField = 14;

bool same_record_but_animation(std::string_view a, std::string_view b) {
    if (record_marker(a) != kComponent || record_marker(b) != kComponent) return false;
    const std::vector<std::string_view> fa = split(a, kComponent), fb = split(b, kComponent);
    if (fa.size() != fb.size() || fa.size() <= kFrameField || fa[kKindField] != fb[kKindField]) return false;
    const std::string_view kind = fa[kKindField];
    for (size_t k = 0; k < fa.size(); ++k) {
        const bool animated = (kind == "电动机" && k == kFrameField) || (kind == "电热烧瓶" && k == kTemperatureField);
        if (fa[k] != fb[k] && !animated) return false;
    }
    return true;
}

}  // namespace

std::string serialise_drawing(const DrawingView& d) {
    std::string out;
    for (const Component& c : d.components) out += write_component(c);
    for (const Wire& w : d.wires) out += write_wire(w);
    if (d.junctions)
        for (const HandJunction& j : *d.junctions) out += write_junction(j);
    for (const Annotation& a : d.annotations) out += write_annotation(a);
    for (const Arrow& a : d.arrows) out += write_arrow(a);
    return out;
}

std::string serialise_circuit_text(Surface surface) { return serialise_drawing(view_of(surface)); }

ListRoom list_room_for(std::string_view text) {
    ListRoom room;
    for (size_t start = 0, end; (end = find_mark(text, kRecordEnd, start)) != std::string_view::npos;
         start = end + kRecordEnd.size()) {
        const std::string_view record = text.substr(start, end - start);
        const std::string_view marker = record_marker(record);
        // Each field is closed by the mark: a record shorter than that many marks is neither.
        room.components += marker == kComponent && record.size() >= kComponentFields * marker.size();
        room.wires += marker == kWire && record.size() >= kWireFields * marker.size();
    }
    return room;
}

TextFault circuit_text_fault(const std::string& text, Surface surface, std::string* identifier) {
    ReadLists d;
    ReadProblem problem;
    if (read_drawing(text, surface, model().arrow_type, d, problem)) return TextFault::None;
    if (problem.too_large) return TextFault::TooLarge;
    if (problem.shared_identifier.empty()) return TextFault::Invalid;
    if (identifier) *identifier = problem.shared_identifier;
    return TextFault::SharedIdentifier;
}

bool validate_circuit_text(const std::string& text, Surface surface) {
    return circuit_text_fault(text, surface) == TextFault::None;
}

bool replace_with_circuit_text(const std::string& text, Surface surface, const std::function<void()>& clear) {
    ReadLists d;
    if (!read_drawing(text, surface, d)) return false;
    if (clear) clear();
    if (surface == Surface::ExperimentArea) apply_experiment(d);
    else apply_hand_drawing(d);
    return true;
}

bool parse_circuit_text(const std::string& text, Surface surface) { return replace_with_circuit_text(text, surface, {}); }

bool circuit_text_is_for(const std::string& text, Surface surface) {
    ReadLists board;
    const bool hand_drawing = read_drawing(text, Surface::Board, board) &&
                              (!board.components.empty() || !board.junctions.empty());
    if (surface == Surface::Board) return hand_drawing;
    ReadLists area;
    return !hand_drawing && read_drawing(text, Surface::ExperimentArea, area) && !area.components.empty();
}

bool same_but_animation(std::string_view a, std::string_view b) {
    if (a == b) return true;
    while (!a.empty() && !b.empty()) {
        const size_t end_a = a.find(kRecordEnd), end_b = b.find(kRecordEnd);
        if (end_a == std::string_view::npos || end_b == std::string_view::npos) break;
        const std::string_view ra = a.substr(0, end_a), rb = b.substr(0, end_b);
        if (ra != rb && !same_record_but_animation(ra, rb)) return false;
        a.remove_prefix(end_a + kRecordEnd.size());
        b.remove_prefix(end_b + kRecordEnd.size());
    }
    return a == b;
}

size_t max_wire_points(Surface surface) {
    return surface == Surface::ExperimentArea ? kMaxWirePoints : kThinWirePointsAbove;
}
