/*
 * Turns a reduced circuit (its nodes, floating branches and block sizes) into a DiagramSheet: a
 * canvas size and an ordered list of drawing steps. lay_out_diagram picks one of two layouts. The
 * series layout draws one element across the top with the supply row below it, joined by side
 * lines. The supply-only layout draws the supply row alone. Both then list the floating branches
 * below, numbered, and both size the canvas from the same block units so that every step fits.
 */
#include "diagram/builder/diagram_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "diagram/builder/floating_branches.h"
#include "diagram/builder/supply_group.h"
#include "diagram/graph/net_routines.h"
#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"

// Floors, but lets a value within 1e-12 under the next whole number round up, so 347.9999999999999
// from unit arithmetic gives 348 and not 347.
int floor_size(double value) {
    double whole = std::floor(value);
    if (value - whole > 0.999999999999) whole += 1.0;
    return static_cast<int>(whole);
}

namespace {

constexpr int kMinCanvasWidth = 348;
constexpr int kMinCanvasHeight = 200;
constexpr int kMargin = 30;

// Appends steps to out in call order; the drawing replays them in that order, so a PenWidth or
// TextColour step applies to the shapes and text after it.
struct Sheet {
    DiagramSheet& out;
    void element(const std::string& terminal, int x, int y, double w, double h, int style = 0) {
        DiagramStep s{DiagramStep::Kind::Element, terminal, x, y};
        s.width = w;
        s.height = h;
        s.marker_style = style;
        out.steps.push_back(s);
    }
    void value(DiagramStep::Kind kind, int v) { out.steps.push_back(DiagramStep{kind, {}, v}); }
    void shape(DiagramStep::Kind kind, double x1, double y1, double x2, double y2) {
        out.steps.push_back(DiagramStep{kind, {}, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
                                        static_cast<int>(y2)});
    }
    void text(double x, double y, const std::string& t) {
        out.steps.push_back(DiagramStep{DiagramStep::Kind::Text, t, static_cast<int>(x), static_cast<int>(y)});
    }
};

struct FloatingSize {
    double max_width = 0.0;
    double sum_height = 0.0;
};

FloatingSize floating_size(const std::vector<FloatingBranch>& floating) {
    FloatingSize s;
    for (const FloatingBranch& f : floating) {
        // A width counts as larger only when it exceeds the current maximum by more than 1e-7, so
        // near-equal floating widths do not change the result.
        if (f.width - s.max_width > 1e-7) s.max_width = f.width;
        s.sum_height += f.height;
    }
    return s;
}

void list_floating_branches(Sheet& sheet, const LayoutInputs& in, int header_y, double y) {
    if (in.floating->empty()) return;
    sheet.value(DiagramStep::Kind::TextColour, 0);
    sheet.text(kMargin, header_y, "相关编号游离电路：");
    int number = 0;
    for (const FloatingBranch& f : *in.floating) {
        // yc is the branch's vertical middle; the number sits 6 px above it and the small ellipse
        // marker is centred on it.
        const double yc = y + f.height * in.unit_height / 2;
        sheet.text(kMargin, yc - 6, std::to_string(++number));
        sheet.value(DiagramStep::Kind::PenWidth, 0);
        sheet.shape(DiagramStep::Kind::Ellipse, 36, yc - 2, 41, yc + 3);
        sheet.element(f.terminal, 40, static_cast<int>(y), f.width * in.unit_width, f.height * in.unit_height);
        // Each branch takes its height in units plus a 15 px gap; truncating keeps y whole so the
        // int steps do not drift.
        y = std::trunc(y + f.height * in.unit_height + 15);
    }
}

// The end of the supply group the drawing starts from.
std::string supply_entry(int power_direction) {
    return format_terminal_name(kSupplyGroup, power_direction == 1 ? terminal_mark::kDown : terminal_mark::kUp);
}

// The element joined to the supply entry: the other entry of the node that holds it, or "".
std::string start_terminal(const Node& p, const Node& q, const std::string& entry) {
    // Only the first two terminals of each node are looked at; series_layout has already checked
    // that both nodes hold exactly two.
    for (const Node* node : {&p, &q})
        for (size_t k = 0; k < 2; ++k)
            if (node->terminals[k] == entry) return node->terminals[1 - k];
    return {};
}

bool series_layout(const LayoutInputs& in, const FloatingSize& fs, DiagramSheet& out) {
    const Node& p = (*in.reduced)[0];
    const Node& q = (*in.reduced)[1];
    // Any other shape of the two nodes returns false, and lay_out_diagram passes that on without
    // falling back to the supply-only layout.
    if (p.terminals.size() != 2 || q.terminals.size() != 2) return false;
    const std::string entry = supply_entry(in.power_direction);
    const std::string start = start_terminal(p, q, entry);
    if (start.empty()) return false;
    const std::string element = strip_terminal_mark(start);
    const double wu = get_block_width(element, *in.table);
    const double hu = get_block_height(element, *in.table);
    const int n = static_cast<int>(in.floating->size());
    // For example, with wu 3, no floating branches and unit_width 40, floor_size(180) is 180, so
    // the 348 minimum wins.
    const int cw = std::max(kMinCanvasWidth, floor_size(pick_larger_with_tolerance(wu, fs.max_width) * in.unit_width + 60));
    // The 80 covers the top margin, the gap to the supply row and the bottom margin; n * 15 covers
    // the gaps between listed branches.
    const int ch = std::max(kMinCanvasHeight,
                            floor_size((hu + fs.sum_height + 1) * in.unit_height + n * 15 + 80));
    out.canvas_width = cw;
    out.canvas_height = ch;
    const int hh = static_cast<int>(hu * in.unit_height);
    const double half_unit = in.unit_height / 2.0;
    Sheet sheet{out};
    sheet.element(start, kMargin, kMargin, cw - 60, hh);
    sheet.value(DiagramStep::Kind::PenWidth, 0);
    // The side lines run from the middle of the element (hh/2 + 30) to the middle of the supply
    // row, which starts at hh + 50.
    sheet.shape(DiagramStep::Kind::Line, kMargin, hh / 2.0 + 30, kMargin, hh + half_unit + 50);
    sheet.shape(DiagramStep::Kind::Line, cw - 30, hh / 2.0 + 30, cw - 30, hh + half_unit + 50);
    sheet.element(entry, kMargin, hh + 50, cw - 60, in.unit_height);
    list_floating_branches(sheet, in, hh + 95, hh + 115);
    return true;
}

void supply_only_layout(const LayoutInputs& in, const FloatingSize& fs, DiagramSheet& out) {
    const int n = static_cast<int>(in.floating->size());
    const int cw = std::max(kMinCanvasWidth, floor_size(fs.max_width * in.unit_width + 60));
    const int ch = std::max(kMinCanvasHeight, floor_size((fs.sum_height + 1) * in.unit_height + n * 15 + 60));
    out.canvas_width = cw;
    out.canvas_height = ch;
    const std::string entry = supply_entry(in.power_direction);
    const std::string plus = format_terminal_name(kSupplyGroup, terminal_mark::kUp),
                      minus = format_terminal_name(kSupplyGroup, terminal_mark::kDown);
    const NodeList& r = *in.reduced;
    // Shorted means one node holds exactly the supply's two ends, so the supply is drawn with a
    // closed loop beneath it (marker style 0) instead of open ends (style 1).
    const bool shorted = r.size() == 1 && r[0].terminals.size() == 2 && contains_text(r[0].terminals, plus) &&
                         contains_text(r[0].terminals, minus);
    Sheet sheet{out};
    if (shorted) {
        const double mid = in.unit_height / 2.0;
        sheet.element(entry, kMargin, kMargin, cw - 60, in.unit_height, 0);
        sheet.value(DiagramStep::Kind::PenWidth, 0);
        sheet.shape(DiagramStep::Kind::Line, kMargin, mid + 30, kMargin, mid + 50);
        // The canvas is exactly cw wide once the window has been sized.
        sheet.shape(DiagramStep::Kind::Line, cw - 30, mid + 30, cw - 30, mid + 50);
        sheet.shape(DiagramStep::Kind::Line, kMargin, mid + 50, cw - 30, mid + 50);
    } else {
        sheet.element(entry, kMargin, kMargin, cw - 60, in.unit_height, 1);
    }
    list_floating_branches(sheet, in, 95, 115);
}

}  // namespace

bool lay_out_diagram(const LayoutInputs& in, DiagramSheet& sheet) {
    const FloatingSize fs = floating_size(*in.floating);
    // Only a supply with neither end left open and exactly two reduced nodes is drawn as a series
    // loop; every other case gets the supply row alone and always succeeds.
    if (supply_end_left_open(*in.reduced) == 0 && in.reduced->size() == 2) return series_layout(in, fs, sheet);
    supply_only_layout(in, fs, sheet);
    return true;
}
