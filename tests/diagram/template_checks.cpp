/*
 * Reads a template's drawn operations back into plain geometry and checks that geometry. The
 * geometry is line segments, dots, and named leads at member box sides and at the element's own
 * ends. `read` builds this picture on each call. `joined_leads` uses a union-find to group leads
 * that touch through lines or each other. `check_template_drawing` reports member boxes outside
 * the element, leads that touch nothing and dots joining fewer than three line ends, while
 * `hanging_line_ends` finds line ends that touch nothing. Every touch test allows the same
 * one-pixel slack.
 */
#include "template_checks.h"

#include <cmath>
#include <map>
#include <numeric>

#include "diagram/graph/net_routines.h"
#include "model/names/terminal_name.h"

namespace {

struct Pt { double x, y; };
struct Seg { double x1, y1, x2, y2; };

// Tolerance in pixels shared by every touch test, so coordinates that come from fractional sizes
// still meet.
constexpr double kSlack = 1.0;

bool on_segment(const Pt& p, const Seg& s) {
    double lx = std::min(s.x1, s.x2) - kSlack, hx = std::max(s.x1, s.x2) + kSlack;
    double ly = std::min(s.y1, s.y2) - kSlack, hy = std::max(s.y1, s.y2) + kSlack;
    return p.x >= lx && p.x <= hx && p.y >= ly && p.y <= hy;
}

bool near(const Pt& a, const Pt& b) { return std::abs(a.x - b.x) <= kSlack && std::abs(a.y - b.y) <= kSlack; }

struct Lead { std::string name; Pt at; std::string tag; };

// Returns the final UTF-8 character by stepping back over continuation bytes (top bits 10) to the
// lead byte, so a multi-byte mark such as "●" comes back whole and can be compared as a string.
std::string last_mark(const std::string& s) {
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return s.substr(i);
}

bool three_terminal(const std::string& terminal) {
    std::string m = last_mark(terminal);
    return m == "○" || m == "◎" || m == "●";
}

struct Picture {
    std::vector<Seg> lines;
    std::vector<Pt> dots;
    std::vector<Lead> leads;  // member leads and the element's ends (tag "end")
};

// Each Member op yields named leads at mid-height of its box. A three-terminal terminal gets "○"
// and "●" on the left and right, swapped unless orientation is "左", plus a "◎" lead on the top
// edge for value 0 and on the bottom edge otherwise. Any other terminal gets itself on the left
// and opposite_terminal_end of itself on the right.
Picture read(const DrawnElement& e, const DiagramOps& ops) {
    Picture p;
    for (size_t i = 0; i < ops.size(); ++i) {
        const DiagramOp& op = ops[i];
        if (op.kind == DiagramOpKind::Line) p.lines.push_back({double(op.x1), double(op.y1), double(op.x2), double(op.y2)});
        if (op.kind == DiagramOpKind::Dot) p.dots.push_back({double(op.x1), double(op.y1)});
        if (op.kind != DiagramOpKind::Member) continue;
        double X = op.x1, Y = op.y1, mid = Y + op.height / 2;
        std::string member_tag;
        // The tag takes the 1-based index of the element member that matches the drawn terminal,
        // e.g. "M2" for members[1]. The last match wins, and with no match the tag is just ":l" or
        // ":r".
        for (size_t k = 0; k < e.members.size(); ++k) {
            const std::string& m = e.members[k];
            if (m == op.terminal || opposite_terminal_end(m) == op.terminal ||
                (three_terminal(m) && strip_terminal_mark(m) == strip_terminal_mark(op.terminal)))
                member_tag = "M" + std::to_string(k + 1);
        }
        if (three_terminal(op.terminal)) {
            std::string el = strip_terminal_mark(op.terminal);
            bool left_first = op.orientation == "左";
            p.leads.push_back({el + (left_first ? "○" : "●"), {X, mid}, member_tag + ":l"});
            p.leads.push_back({el + (left_first ? "●" : "○"), {X + op.width, mid}, member_tag + ":r"});
            p.leads.push_back({el + "◎", {X + op.width / 2, op.value == 0 ? Y : Y + op.height}, member_tag + ":t"});
        } else {
            p.leads.push_back({op.terminal, {X, mid}, member_tag + ":l"});
            p.leads.push_back({opposite_terminal_end(op.terminal), {X + op.width, mid}, member_tag + ":r"});
        }
    }
    // The element's own ends follow the member pattern: left and right at mid-height, with a third
    // lead for "three" ends on the top or bottom edge chosen by lead. A one-ended element gets
    // only its mark on the left, and a two-ended one also gets the other of ∧/∨ on the right.
    Pt left{double(e.x), e.y + e.H / 2}, right{e.x + e.W, e.y + e.H / 2};
    if (e.ends == "three") {
        bool left_first = e.orientation == "左";
        p.leads.push_back({e.name + (left_first ? "○" : "●"), left, "end"});
        p.leads.push_back({e.name + (left_first ? "●" : "○"), right, "end"});
        p.leads.push_back({e.name + "◎", {e.x + e.W / 2, e.lead == 0 ? double(e.y) : e.y + e.H}, "end"});
    } else {
        std::string other = e.mark == "∧" ? "∨" : "∧";
        p.leads.push_back({e.name + e.mark, left, "end"});
        if (e.ends == "two") p.leads.push_back({e.name + other, right, "end"});
    }
    return p;
}

// Union-find with path compression and no ranking. In joined_leads, slots 0..nl-1 are lines and
// slot nl+k is lead k.
struct UnionFind {
    std::vector<size_t> up;
    explicit UnionFind(size_t n) : up(n) { std::iota(up.begin(), up.end(), 0); }
    size_t find(size_t i) { return up[i] == i ? i : up[i] = find(up[i]); }
    void unite(size_t a, size_t b) { up[find(a)] = find(b); }
};

// free_leads holds tags such as "M2:r", so element ends, tagged "end", count as free only if "end"
// itself is listed.
bool is_free(const DrawnElement& e, const Lead& l) {
    for (const std::string& f : e.free_leads)
        if (f == l.tag) return true;
    return false;
}

}  // namespace

// Unites two lines when either end of one touches the other, then each lead with every line it
// touches and every earlier lead within slack. Each group gives the set of its lead names, so
// groups without leads disappear and the result compares names only, never positions.
std::set<std::set<std::string>> joined_leads(const DrawnElement& e, const DiagramOps& ops) {
    Picture p = read(e, ops);
    size_t nl = p.lines.size();
    UnionFind uf(nl + p.leads.size());
    for (size_t i = 0; i < nl; ++i)
        for (size_t j = 0; j < nl; ++j) {
            const Seg& a = p.lines[i];
            if (on_segment({a.x1, a.y1}, p.lines[j]) || on_segment({a.x2, a.y2}, p.lines[j])) uf.unite(i, j);
        }
    for (size_t k = 0; k < p.leads.size(); ++k) {
        for (size_t i = 0; i < nl; ++i)
            if (on_segment(p.leads[k].at, p.lines[i])) uf.unite(nl + k, i);
        for (size_t j = 0; j < k; ++j)
            if (near(p.leads[k].at, p.leads[j].at)) uf.unite(nl + k, nl + j);
    }
    std::map<size_t, std::set<std::string>> groups;
    for (size_t k = 0; k < p.leads.size(); ++k) groups[uf.find(nl + k)].insert(p.leads[k].name);
    std::set<std::set<std::string>> out;
    for (auto& [root, names] : groups) out.insert(names);
    return out;
}

std::vector<std::string> check_template_drawing(const DrawnElement& e, const DiagramOps& ops) {
    std::vector<std::string> problems;
    Picture p = read(e, ops);
    for (const DiagramOp& op : ops) {
        if (op.kind != DiagramOpKind::Member) continue;
        // A member box may reach one pixel past the element box on each side. With an element
        // 0..192 wide, a box 96 wide at 96 passes, but one 192 wide at 96 ends at 288 and is
        // reported.
        if (op.x1 < e.x - 1 || op.y1 < e.y - 1 || op.x1 + op.width > e.x + e.W + 1 || op.y1 + op.height > e.y + e.H + 1)
            problems.push_back("member box outside the element: " + describe_diagram_op(op));
    }
    for (size_t k = 0; k < p.leads.size(); ++k) {
        const Lead& l = p.leads[k];
        if (is_free(e, l)) continue;
        bool met = false;
        for (const Seg& s : p.lines) met = met || on_segment(l.at, s);
        // Another lead at the same spot also counts as met, which is how two abutting member boxes
        // connect without any line.
        for (size_t j = 0; j < p.leads.size(); ++j) met = met || (j != k && near(l.at, p.leads[j].at));
        if (!met)
            problems.push_back("lead " + l.tag + " " + l.name + " at " + std::to_string(l.at.x) + "," +
                               std::to_string(l.at.y) + " meets nothing");
    }
    // Counts the line ends at each dot. A line ending there adds 1, a line passing through adds 2,
    // and a degenerate line with both ends at the dot adds 1, not 2. Each member lead there adds
    // 1, while element ends are left out. A junction needs 3: a line through the dot plus one
    // ending on it gives 2 + 1.
    for (const Pt& d : p.dots) {
        int ends = 0;
        for (const Seg& s : p.lines) {
            bool end1 = near(d, {s.x1, s.y1}), end2 = near(d, {s.x2, s.y2});
            if (end1 || end2) ends += (end1 ? 1 : 0) + (end2 && !(end1 && near({s.x1, s.y1}, {s.x2, s.y2})) ? 1 : 0);
            else if (on_segment(d, s)) ends += 2;
        }
        for (const Lead& l : p.leads)
            if (l.tag != "end" && near(d, l.at)) ++ends;
        if (ends < 3)
            problems.push_back("dot at " + std::to_string(int(d.x)) + "," + std::to_string(int(d.y)) + " joins " +
                               std::to_string(ends) + " line ends");
    }
    return problems;
}

std::string describe_joins(const std::set<std::set<std::string>>& joins) {
    std::string out;
    for (const auto& g : joins) {
        out += "{";
        for (const auto& n : g) out += n + " ";
        out += "} ";
    }
    return out;
}

// Needs no element record: the leads are the element's mid-height ends (0,H/2) and (W,H/2), each
// member's two side leads and, when its orientation is non-empty, its third lead. A line end hangs
// when it touches no other line and lies within slack of none of these.
std::vector<std::string> hanging_line_ends(const DiagramOps& ops, double W, double H) {
    std::vector<Pt> leads = {{0, H / 2}, {W, H / 2}};
    std::vector<Seg> lines;
    for (const DiagramOp& op : ops) {
        if (op.kind == DiagramOpKind::Line) lines.push_back({double(op.x1), double(op.y1), double(op.x2), double(op.y2)});
        if (op.kind != DiagramOpKind::Member) continue;
        leads.push_back({double(op.x1), op.y1 + op.height / 2});
        leads.push_back({op.x1 + op.width, op.y1 + op.height / 2});
        if (!op.orientation.empty()) leads.push_back({op.x1 + op.width / 2, op.value == 0 ? double(op.y1) : op.y1 + op.height});
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Seg& s = lines[i];
        for (Pt p : {Pt{s.x1, s.y1}, Pt{s.x2, s.y2}}) {
            bool met = false;
            // j != i keeps a line from meeting itself, and the loop stops at the first line that
            // is met.
            for (size_t j = 0; j < lines.size() && !met; ++j) met = j != i && on_segment(p, lines[j]);
            for (const Pt& l : leads) met = met || near(l, p);
            if (!met)
                out.push_back("line " + std::to_string(int(s.x1)) + "," + std::to_string(int(s.y1)) + " " +
                              std::to_string(int(s.x2)) + "," + std::to_string(int(s.y2)) + " hangs at " +
                              std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
        }
    }
    return out;
}
