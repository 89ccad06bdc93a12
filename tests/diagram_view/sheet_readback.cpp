#include "sheet_readback.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <tuple>

#include "diagram/graph/net_routines.h"
#include "model/names/terminal_name.h"
#include "model/names/utf8_chars.h"

namespace {

struct Pixel {
    int x = 0, y = 0;
};

// One thing drawn that can meet another: a run of pixels along a row or a column (a wire or a
// symbol's lead end), a junction dot, or the spot where a junction marker sits.
struct Stroke {
    enum Kind { Run, Disc, Spot } kind = Run;
    bool horizontal = true;
    int fixed = 0, lo = 0, hi = 0;  // Run: row (or column) and the inclusive range along it
    int left = 0, top = 0, right = 0, bottom = 0;  // Spot: inclusive box; Disc: centre in left, top
    std::vector<Pixel> reach;       // Run: the pixels by which it meets others (its ends)
    std::string terminal;           // a symbol's lead end
    int number = 0;                 // a marker's junction number
};

bool covers(const Stroke& s, Pixel p) {
    switch (s.kind) {
    case Stroke::Run:
        return s.horizontal ? p.y == s.fixed && p.x >= s.lo && p.x <= s.hi
                            : p.x == s.fixed && p.y >= s.lo && p.y <= s.hi;
    case Stroke::Disc: {
        const int dx = p.x - s.left, dy = p.y - s.top;
        return dx * dx + dy * dy <= 5;  // five pixels across, corners left out
    }
    case Stroke::Spot: return p.x >= s.left && p.x <= s.right && p.y >= s.top && p.y <= s.bottom;
    }
    return false;
}

std::vector<Pixel> reach_of(const Stroke& s) {
    if (s.kind == Stroke::Run) return s.reach;
    std::vector<Pixel> out;
    if (s.kind == Stroke::Disc) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (dx * dx + dy * dy <= 5) out.push_back({s.left + dx, s.top + dy});
    } else {
        for (int y = s.top; y <= s.bottom; ++y)
            for (int x = s.left; x <= s.right; ++x) out.push_back({x, y});
    }
    return out;
}

bool joined(const Stroke& a, const Stroke& b) {
    if (a.kind != Stroke::Run && b.kind != Stroke::Run) return false;  // dots and markers meet wires only
    for (const Pixel& p : reach_of(a))
        if (covers(b, p)) return true;
    for (const Pixel& p : reach_of(b))
        if (covers(a, p)) return true;
    return false;
}

Pixel along(bool horizontal, int fixed, int at) { return horizontal ? Pixel{at, fixed} : Pixel{fixed, at}; }

Stroke run(bool horizontal, int fixed, int lo, int hi, const std::string& terminal = {}) {
    Stroke s;
    s.horizontal = horizontal, s.fixed = fixed, s.lo = lo, s.hi = hi, s.terminal = terminal;
    // It meets others by its two end pixels on either side and the pixel just outside each end.
    for (int at : {lo - 1, lo, lo + 1, hi - 1, hi, hi + 1}) s.reach.push_back(along(horizontal, fixed, at));
    return s;
}

// Pieces of wire along one row or column that overlap or touch read as one wire: a line ending
// where its continuation starts is no T-join.
void add_merged_wires(std::vector<Stroke> pieces, std::vector<Stroke>& out) {
    std::sort(pieces.begin(), pieces.end(), [](const Stroke& a, const Stroke& b) {
        return std::tie(a.horizontal, a.fixed, a.lo) < std::tie(b.horizontal, b.fixed, b.lo);
    });
    for (size_t k = 0; k < pieces.size();) {
        Stroke w = pieces[k];
        for (++k; k < pieces.size() && pieces[k].horizontal == w.horizontal && pieces[k].fixed == w.fixed &&
                  pieces[k].lo <= w.hi + 1;
             ++k)
            w.hi = std::max(w.hi, pieces[k].hi);
        out.push_back(run(w.horizontal, w.fixed, w.lo, w.hi));
    }
}

bool all_digits(const std::string& t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The junction number written beside a marker's circle: the next text, or (on the sheet's own
// list of floating branches) a text just before it.
int marker_number(const DiagramOps& ops, size_t at) {
    if (at + 1 < ops.size() && ops[at + 1].kind == DiagramOpKind::Text && all_digits(ops[at + 1].text))
        return std::atoi(ops[at + 1].text.c_str());
    for (size_t back = 1; back <= 3 && back <= at; ++back)
        if (ops[at - back].kind == DiagramOpKind::Text && all_digits(ops[at - back].text))
            return std::atoi(ops[at - back].text.c_str());
    return 0;
}

bool has_third_lead(const std::string& element, const std::vector<ThreeTerminalCase>& cases) {
    for (const ThreeTerminalCase& c : cases)
        if (c.name == element) return c.case_no == 0;
    return false;
}

// The lead ends of a symbol centred at (cx, cy), each named by the terminal it stands for: the
// entry on the left; a three-terminal leaf's "○" on the side its orientation names and its "◎"
// on the third lead.
void add_symbol_leads(const DiagramOp& op, const std::vector<ThreeTerminalCase>& cases, std::vector<Stroke>& out) {
    const int cx = op.x1, cy = op.y1;
    const std::string element = strip_terminal_mark(op.terminal);
    std::string left = op.terminal, right = opposite_terminal_end(op.terminal);
    if (has_third_lead(element, cases)) {
        const bool o_left = op.orientation == "左";
        left = element + (o_left ? "○" : "●"), right = element + (o_left ? "●" : "○");
        if (op.value == 0) out.push_back(run(false, cx, cy - 12, cy - 10, element + "◎"));
        else out.push_back(run(false, cx, cy + 10, cy + 11, element + "◎"));
    }
    // The picture's lead pixels from its edges inwards.
    out.push_back(run(true, cy, cx - 17, cx - 15, left));
    out.push_back(run(true, cy, cx + 15, cx + 16, right));
}

struct UnionFind {
    std::vector<size_t> up;
    explicit UnionFind(size_t n) : up(n) { std::iota(up.begin(), up.end(), 0); }
    size_t find(size_t i) { return up[i] == i ? i : up[i] = find(up[i]); }
    void unite(size_t a, size_t b) { up[find(a)] = find(b); }
};

}  // namespace

SheetReadBack read_back_nets(const DiagramOps& ops, const std::vector<ThreeTerminalCase>& cases) {
    SheetReadBack result;
    std::vector<Stroke> strokes, wires;
    int pen_width = 0, pen_colour = 0;
    bool grey_stub = false;
    Pixel stub_foot;
    for (size_t i = 0; i < ops.size(); ++i) {
        const DiagramOp& op = ops[i];
        const bool after_stub = grey_stub;
        grey_stub = false;
        switch (op.kind) {
        case DiagramOpKind::PenWidth: pen_width = op.value; break;
        case DiagramOpKind::PenColour: pen_colour = op.value; break;
        case DiagramOpKind::Line: {
            if (op.x1 == op.x2 && op.y1 == op.y2) break;  // a thin line from a point to itself draws nothing
            if (op.x1 != op.x2 && op.y1 != op.y2) {
                result.problems.push_back("slanted " + describe_diagram_op(op));
                break;
            }
            if (pen_width > 1) result.problems.push_back("wide " + describe_diagram_op(op));
            if (pen_colour != 0) {  // a junction marker's stub, from the lead it marks
                grey_stub = true;
                stub_foot = {op.x1, op.y1};
                break;
            }
            // The end pixel is left out.
            const bool horizontal = op.y1 == op.y2;
            const int from = horizontal ? op.x1 : op.y1, to = horizontal ? op.x2 : op.y2;
            const int last = to > from ? to - 1 : to + 1;
            wires.push_back(run(horizontal, horizontal ? op.y1 : op.x1, std::min(from, last), std::max(from, last)));
            break;
        }
        case DiagramOpKind::Dot: {
            if (pen_width <= 1) {
                result.problems.push_back("thin " + describe_diagram_op(op) + " draws nothing");
                break;
            }
            Stroke d;
            d.kind = Stroke::Disc, d.left = op.x1, d.top = op.y1;
            strokes.push_back(d);
            break;
        }
        case DiagramOpKind::Ellipse: {
            Stroke m;
            m.kind = Stroke::Spot;
            m.number = marker_number(ops, i);
            if (after_stub) {
                m.left = m.right = stub_foot.x, m.top = m.bottom = stub_foot.y;
            } else {
                m.left = std::min(op.x1, op.x2), m.right = std::max(op.x1, op.x2) - 1;
                m.top = std::min(op.y1, op.y2), m.bottom = std::max(op.y1, op.y2) - 1;
            }
            if (m.number > 0) strokes.push_back(m);
            break;
        }
        case DiagramOpKind::Symbol: add_symbol_leads(op, cases, strokes); break;
        default: break;
        }
    }
    add_merged_wires(std::move(wires), strokes);
    UnionFind uf(strokes.size());
    std::map<int, size_t> first_with_number;
    for (size_t a = 0; a < strokes.size(); ++a) {
        if (strokes[a].number > 0) {
            auto [it, fresh] = first_with_number.emplace(strokes[a].number, a);
            if (!fresh) uf.unite(a, it->second);
        }
        for (size_t b = a + 1; b < strokes.size(); ++b)
            if (joined(strokes[a], strokes[b])) uf.unite(a, b);
    }
    std::map<size_t, std::set<std::string>> groups;
    for (size_t k = 0; k < strokes.size(); ++k)
        if (!strokes[k].terminal.empty()) groups[uf.find(k)].insert(strokes[k].terminal);
    for (auto& [root, names] : groups)
        if (names.size() >= 2) result.nets.insert(names);
    return result;
}

NetSet nets_of(const NodeList& nets) {
    NetSet out;
    for (const Node& n : nets) {
        std::set<std::string> names(n.terminals.begin(), n.terminals.end());
        if (names.size() >= 2) out.insert(names);
    }
    return out;
}

std::string nets_missing(const NetSet& a, const NetSet& b) {
    std::string out;
    for (const auto& net : a) {
        if (b.count(net)) continue;
        out += " {";
        for (const std::string& t : net) out += " " + t;
        out += " }\n";
    }
    return out;
}
