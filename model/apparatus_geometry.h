#pragma once
// Geometry of every apparatus picture on the experiment area: one table that the
// pictures, the hit tests and the wire ends all read, so that what a pupil sees and
// what a click finds cannot drift apart.
//
// All offsets are in canvas pixels from the component's origin (x, y), the top left
// corner of its picture. Every box is inclusive on all four sides.
//
// Fields of a geometry row:
//   kind, state, aux_state  which component the row describes; kAny matches every value.
//   width, height           size of the apparatus picture drawn at the origin.
//   body                    the body box (hit_test_component_body): x 0..W, y T..H.
//   terminals               terminal boxes in the order they are tried; the first box
//                           that contains the point decides. Each has the mark that
//                           follows id_name in its TerminalName ("∧", "左∨", ...), the
//                           anchor where a wire end is fixed, the range slot of a
//                           double-range meter (-1 for every other kind), and which clip
//                           it follows on the resistance-wire bench.
// The placement hot spot, the rheostat's slider box, the bench's clip boxes, the
// multimeter's lead handles and the flask's value plate have lookups of their own below.
#include <optional>
#include <string>
#include <vector>

#include "model/records.h"

inline constexpr int kAny = -99999;

// An inclusive box of offsets from the origin: x1 <= dx <= x2, y1 <= dy <= y2.
struct GeoBox {
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;
};

// Extra cut of a terminal region by a 45-degree line (the slanted two-accumulator
// pack): with a = px - x, b = py - y, kBelowOrOn needs b >= a - k, kAbove needs b < a - k.
enum class DiagonalCut { kNone, kBelowOrOn, kAbove };

// Which bench clip a terminal travels with: its box and anchor are shifted by the
// component's state (left clip) or aux_state (right clip).
enum class ClipFollow { kNone, kLeftClip, kRightClip };

struct TerminalGeometry {
    const char* mark = "";
    GeoBox box;
    Point anchor;
    int slot = -1;  // double-range meters: 0 common, 1 small range, 2 large range
    DiagonalCut cut = DiagonalCut::kNone;
    int cut_k = 0;
    ClipFollow follows = ClipFollow::kNone;
};

struct ApparatusGeometry {
    const char* kind = "";
    int state = kAny;
    int aux_state = kAny;
    int width = 0;
    int height = 0;
    int body_w = 0;  // body box x 0..body_w
    int body_t = 0;  // body box y body_t..body_h
    int body_h = 0;
    std::vector<TerminalGeometry> terminals;
};

// A terminal of one actual component, clip shifts applied (offsets still from the origin).
struct TerminalPlace {
    std::string mark;
    GeoBox box;
    Point anchor;
    int slot = -1;
    DiagonalCut cut = DiagonalCut::kNone;
    int cut_k = 0;
};

// Every row of the table (for tests and the contact sheet).
const std::vector<ApparatusGeometry>& apparatus_geometry_table();

// The row for a kind in a state, or nullptr (an unknown kind, a supply in no known state).
const ApparatusGeometry* apparatus_geometry(const std::string& kind, int state, int aux_state);
const ApparatusGeometry* apparatus_geometry(const Component& c);

// The point of a new picture that lands under the pointer when it is placed; false for
// a kind that cannot be placed.
bool placement_hot_spot(const std::string& kind, Point& hot_spot);

// Body box of the component as offsets; false when the component is never hit.
bool body_box(const Component& c, GeoBox& box);
bool point_in_body(const Component& c, double px, double py);

// The component's terminals in trial order, with clip shifts applied. A supply in states
// 5 to 7 with an aux_state other than 0 or 1, or a diode with one other than 0 or 1, has none.
std::vector<TerminalPlace> terminal_places(const Component& c);
// Whether the canvas point lies in that terminal of component c.
bool point_in_terminal(const Component& c, const TerminalPlace& t, double px, double py);
// The first terminal of c that holds the point.
std::optional<TerminalPlace> terminal_at(const Component& c, double px, double py);
// The canvas point where a wire end is fixed on the terminal with that mark (for the
// two "∧" terminals of a double-range meter, the one of the range in state; else the first).
std::optional<Point> terminal_anchor(const Component& c, const std::string& mark);

// Rheostat slider box: x state+41..state+69, y 0..32.
GeoBox rheostat_slider_box(int state);
// Resistance-wire bench clips: left x s..s+36, right x t+4..t+40, both y 0..48.
GeoBox bench_left_clip_box(int left_clip_x);
GeoBox bench_right_clip_box(int right_clip_x);
// The bench's wire length is measured between the clips' inner jaw edges, the left clip's
// offset + 36 and the right clip's offset + 7, at 5.8625 px per cm; the ruler printed on the
// bench uses that scale (zero at x 20) and the jaws' edges are drawn there, so the ruler reads
// what the panel says.
inline constexpr int kBenchLeftJawEdge = 36;
inline constexpr int kBenchRightJawEdge = 7;
inline constexpr double kBenchPxPerCm = 5.8625;
inline constexpr int kBenchRulerZeroX = 20;

// Multimeter test leads. Each lead is a straight handle at 45 degrees from its tip,
// lead 1 towards the upper right, lead 2 towards the upper left; the handle covers 12
// to 80 px (in x and in y) from the tip. a, b are pointer minus tip.
bool point_on_lead1_handle(int a, int b);
bool point_on_lead2_handle(int a, int b);
inline constexpr int kLeadHandleNear = 12;
inline constexpr int kLeadHandleFar = 80;
// A new multimeter's tips stand below the instrument: (x - 1, y + 348) and (x + 77, y + 348).
inline constexpr Point kProbe1StartOffset{-1, 348};
inline constexpr Point kProbe2StartOffset{77, 348};

// The heating flask's value plate (double click opens its parameter dialog).
inline constexpr GeoBox kFlaskValuePlate{30, 90, 383, 400};
