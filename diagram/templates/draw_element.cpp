// The drawing frame: set-up, dispatch to a template, and the leaf of a real component.
#include "diagram/templates/draw_element.h"

#include "diagram/graph/net_routines.h"
#include "diagram/templates/draw_primitives.h"
#include "diagram/templates/template_call.h"
#include "diagram/templates/template_registry.h"
#include "model/names/one_based.h"
#include "model/names/terminal_name.h"
#include "model/names/utf8_chars.h"

namespace {

// Grey with equal channels in the 0x00BBGGRR form, used for the junction markers.
constexpr int kGrey = 0xC0C0C0;
constexpr int kMaxDepth = 256;

// Null list pointers in DiagramDrawInputs read as empty lists. The static empty vector outlives
// every caller, so the returned reference stays valid.
template <class T>
const std::vector<T>& list_or_empty(const std::vector<T>* list) {
    static const std::vector<T> empty;
    return list ? *list : empty;
}

// Style 0 draws a grey stub up from the lead at 3/8 of the width from the centre, a ring on the
// stub and the node number above it. Style 1 draws a black ring at the box edge (W/2) with the
// number above. Any other style draws nothing. left mirrors the position: cx = 100, W = 80 gives x
// = 70 on the left and 130 on the right.
void marker_two_terminal(DiagramOps& out, int style, bool left, int k, int cx, int cy, double W) {
    double s = left ? -1.0 : 1.0;
    std::string number = std::to_string(k);
    if (style == 0) {
        set_diagram_pen_colour(out, kGrey);
        set_diagram_text_colour(out, kGrey);
        set_diagram_pen_width(out, 0);
        draw_diagram_vertical_line(out, floor_pixel(cx + s * W / 8 * 3), cy, cy - 10);
        draw_diagram_ellipse(out, floor_pixel(cx + s * W / 8 * 3 - 2), cy - 13, floor_pixel(cx + s * W / 8 * 3 + 3), cy - 8);
        draw_diagram_text(out, floor_pixel(cx + s * W / 8 * 3 - 2), cy - 25, number);
        // Restores black so the leads and symbols drawn later are not grey.
        set_diagram_pen_colour(out, 0);
        set_diagram_text_colour(out, 0);
    } else if (style == 1) {
        set_diagram_pen_colour(out, 0);
        set_diagram_text_colour(out, 0);
        set_diagram_pen_width(out, 0);
        draw_diagram_ellipse(out, floor_pixel(cx + s * W / 2 - 2), cy - 2, floor_pixel(cx + s * W / 2 + 3), cy + 3);
        draw_diagram_text(out, floor_pixel(cx + s * W / 2 - 2), cy - 14, number);
    }
}

// A grey marker at an outer terminal: above on the right side, below on the left side.
void marker_outer(DiagramOps& out, bool right, int k, int cx, int cy, double W) {
    // The right marker stands up from the lead at cx + 3W/8, with its number to the right of the
    // ring. The left one hangs below the lead at cx − 3W/8.
    if (right) {
        draw_diagram_vertical_line(out, floor_pixel(cx + W / 8 * 3), cy, cy - 10);
        draw_diagram_ellipse(out, floor_pixel(cx + W / 8 * 3 - 2), cy - 13, floor_pixel(cx + W / 8 * 3 + 3), cy - 8);
        draw_diagram_text(out, floor_pixel(cx + W / 8 * 3 + 4), cy - 16, std::to_string(k));
    } else {
        draw_diagram_vertical_line(out, floor_pixel(cx - W / 8 * 3), cy, cy + 10);
        draw_diagram_ellipse(out, floor_pixel(cx - W / 8 * 3 - 2), cy + 13, floor_pixel(cx - W / 8 * 3 + 3), cy + 8);
        draw_diagram_text(out, floor_pixel(cx - W / 8 * 3 + 4), cy + 2, std::to_string(k));
    }
}

// Draws the marker for a three-terminal leaf's entry; false when the entry gets none.
bool marker_three_terminal(DiagramOps& out, const std::string& mark, int side, const std::string& orientation, int k,
                           int cx, int cy, double W, double H) {
    const bool middle = mark == terminal_mark::kMiddle;
    // A middle-lead entry needs the third lead on a known side, and an outer entry needs a known
    // orientation. Returning false lets the caller try the node's later entries.
    bool drawable = middle ? (side == 0 || side == 1) : (orientation == "左" || orientation == "右");
    if (!drawable) return false;
    set_diagram_pen_colour(out, kGrey);
    set_diagram_text_colour(out, kGrey);
    set_diagram_pen_width(out, 0);
    if (middle) {
        // The marker sits a third of the height toward the third lead: cy = 50, H = 30 and side 0
        // give 40.
        double yq = side == 0 ? cy - H / 3 : cy + H / 3;
        draw_diagram_horizontal_line(out, cx, cx + 10, floor_pixel(yq));
        draw_diagram_ellipse(out, cx + 8, floor_pixel(yq - 2), cx + 13, floor_pixel(yq + 3));
        draw_diagram_text(out, cx + 15, floor_pixel(yq), std::to_string(k));
    } else {
        // "○" lies on the side its orientation names; "●" on the other one.
        bool right = (mark == terminal_mark::kOuterFirst) == (orientation == "右");
        // kOuterFirst with 右 and kOuterSecond with 左 give the right side; the other two pairings
        // give the left.
        marker_outer(out, right, k, cx, cy, W);
    }
    set_diagram_pen_colour(out, 0);
    set_diagram_text_colour(out, 0);
    return true;
}

void draw_leaf(DiagramOps& out, const DiagramDrawInputs& in, const std::string& terminal, const std::string& element,
               const std::string& mk, bool third_lead_flag, double x, double y, double W, double H, int side,
               const std::string& orientation) {
    // The leads run from the box edges to 15 pixels either side of the centre, leaving room for
    // the symbol. The right lead ends at x + W + 1 because a line leaves out its end pixel.
    int cx = floor_pixel(x + W / 2), cy = floor_pixel(y + H / 2);
    set_diagram_pen_colour(out, 0);
    set_diagram_pen_width(out, 0);
    draw_diagram_horizontal_line(out, to_pixel(x), cx - 15, cy);
    draw_diagram_horizontal_line(out, cx + 15, to_pixel(x + W + 1), cy);
    if (third_lead_flag) {
        // The third lead joins the top edge (side 0) or the bottom edge to a point 10 pixels short
        // of the centre.
        if (side == 0) draw_diagram_vertical_line(out, cx, to_pixel(y), cy - 10);
        else draw_diagram_vertical_line(out, cx, to_pixel(y + H), cy + 10);
    }
    DiagramOp symbol;
    symbol.kind = DiagramOpKind::Symbol;
    symbol.x1 = cx, symbol.y1 = cy, symbol.value = side;
    symbol.terminal = terminal, symbol.orientation = orientation;
    // Only the centre, terminal, side and orientation are recorded here; the symbol itself is
    // drawn when the op is replayed.
    out.push_back(symbol);

    const NodeList& nodes = list_or_empty(in.junction_nodes);
    for (size_t n = 0; n < nodes.size(); ++n) {
        // Marker numbers are 1-based node positions. Within one node, only the first entry of this
        // element that gets a marker counts.
        int k = static_cast<int>(n) + 1;
        for (const std::string& entry : nodes[n].terminals) {
            if (strip_terminal_mark(entry) != element) continue;
            std::string e = last_char(entry);
            if (!third_lead_flag) {
                if (!is_end_mark(e)) continue;
                // A two-terminal leaf uses end marks only. The marker goes on the left when the
                // entry's mark equals mk, the mark the element was entered by.
                marker_two_terminal(out, in.marker_style, e == mk, k, cx, cy, W);
                break;
            }
            if (!is_three_terminal_mark(e)) continue;
            if (marker_three_terminal(out, e, side, orientation, k, cx, cy, W, H)) break;
        }
    }
}

}  // namespace

void draw_diagram_element(DiagramOps& out, const DiagramDrawInputs& in, const std::string& entry_terminal,
                          double x, double y, double width, double height, int third_lead,
                          const std::string& orientation) {
    // A table whose element holds itself (never built by the rules) must not recurse for ever.
    static int depth = 0;
    // The counter is shared by all calls. At 256 nested calls it returns without drawing, and the
    // Nesting guard undoes its increment on every return path.
    if (depth >= kMaxDepth) return;
    struct Nesting { Nesting() { ++depth; } ~Nesting() { --depth; } } nesting;
    std::string element = strip_terminal_mark(entry_terminal);
    std::string mk = last_char(entry_terminal);
    for (const VirtualComponent& record : list_or_empty(in.element_table)) {
        if (record.name != element) continue;
        // A derived element is drawn by its template. sx and sy scale the record's own width and
        // height to this box.
        TemplateCall call{out, in, record, mk, x, y, width, height, width / record.width, height / record.height,
                          third_lead, orientation};
        draw_by_template(call);
        return;
    }
    bool third_lead_flag = false;
    for (const ThreeTerminalCase& c : list_or_empty(in.three_terminal_cases))
        if (c.name == element) {
            // A leaf gets a third lead only when its first matching three-terminal case has
            // case_no 0.
            third_lead_flag = c.case_no == 0;
            break;
        }
    draw_leaf(out, in, entry_terminal, element, mk, third_lead_flag, x, y, width, height, third_lead, orientation);
}

std::string TemplateCall::member(int k) const {
    // Indexes are 1-based. An index outside 1..member_count gives the empty string, which
    // draw_member skips.
    return k >= 1 && k <= member_count() ? at1(record.members, k) : std::string();
}

std::string TemplateCall::stored_orientation(int k) const {
    return k >= 1 && k <= static_cast<int>(record.orientations.size()) ? at1(record.orientations, k) : std::string();
}

double TemplateCall::member_width(int k) const {
    // Gives the width in table units, looked up by the member's element name without its mark;
    // templates scale it by sx.
    return get_block_width(strip_terminal_mark(member(k)), list_or_empty(in.element_table));
}

double TemplateCall::member_height(int k) const {
    return get_block_height(strip_terminal_mark(member(k)), list_or_empty(in.element_table));
}

void draw_member(const TemplateCall& call, const std::string& terminal, double x, double y, double width, double height,
                 int third_lead, const std::string& orientation) {
    // An empty terminal draws nothing and records no Member op.
    if (terminal.empty()) return;
    DiagramOp box;
    box.kind = DiagramOpKind::Member;
    // The Member record goes out before the member's own operations. Its corner is in pixels, but
    // its width and height stay exact.
    box.x1 = to_pixel(x), box.y1 = to_pixel(y), box.width = width, box.height = height, box.value = third_lead;
    box.terminal = terminal, box.orientation = orientation;
    call.out.push_back(box);
    draw_diagram_element(call.out, call.in, terminal, x, y, width, height, third_lead, orientation);
}
