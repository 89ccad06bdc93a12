// Runs one block of the template table for one element: values, opening, the chosen list.
#include <cstdio>

#include "diagram/graph/net_routines.h"
#include "model/names/terminal_name.h"
#include "diagram/templates/draw_primitives.h"
#include "diagram/templates/template_registry.h"

namespace {

// Per-call state of one table run: the template, the element being drawn, and the chosen list key,
// which is also used in trace labels. It also holds the value slots that expressions read by
// index, and a dot group that collects consecutive dots until another item closes it.
struct Run {
    const TableTemplate& t;
    const TemplateCall& call;
    const std::string& key;
    std::vector<double> env;
    DotGroup dots;
};

// Picks the orientation text for a three-terminal draw. Flip applies only to stored and own
// orientations, because None and Literal return before the flip is reached.
std::string orientation_of(const Run& r, const OrientItem& o) {
    std::string text;
    switch (o.kind) {
    case OrientItem::None: return {};
    case OrientItem::Stored: text = r.call.stored_orientation(o.index); break;
    case OrientItem::Own: text = r.call.orientation; break;
    case OrientItem::Literal: return o.literal;
    }
    return o.flip ? flip_orientation(text) : text;
}

double value(const Run& r, const TemplateItem& it, int i) { return eval_template_expr(*it.args[i], r.env.data()); }

void run_items(Run& r, const std::vector<TemplateItem>& items);

// Dots join the open group. Any other item except If closes the group first, so dots written back
// to back stay one group, and dots inside a taken branch continue the group that was open before
// the If.
void run_item(Run& r, const TemplateItem& it) {
    if (it.kind == TemplateItem::Dot) {
        r.dots.dot(to_pixel(value(r, it, 0)), to_pixel(value(r, it, 1)));
        return;
    }
    if (it.kind != TemplateItem::If) r.dots.close();
    switch (it.kind) {
    case TemplateItem::HLine:
        draw_diagram_horizontal_line(r.call.out, to_pixel(value(r, it, 0)), to_pixel(value(r, it, 1)),
                                     to_pixel(value(r, it, 2)));
        break;
    case TemplateItem::VLine:
        draw_diagram_vertical_line(r.call.out, to_pixel(value(r, it, 0)), to_pixel(value(r, it, 1)),
                                   to_pixel(value(r, it, 2)));
        break;
    case TemplateItem::Pen: set_diagram_pen_width(r.call.out, it.pen_width); break;
    case TemplateItem::Draw: {
        std::string m = r.call.member(it.member);
        // A member the record does not hold comes back as empty text and is skipped without
        // drawing.
        if (m.empty()) break;
        if (it.opp) m = opposite_terminal_end(m);
        double X = value(r, it, 0), Y = value(r, it, 1), Wd = value(r, it, 2), Ht = value(r, it, 3);
        // An unset lead (−1) is passed on as 0.
        draw_member(r.call, m, X, Y, Wd, Ht, it.lead < 0 ? 0 : it.lead, orientation_of(r, it.orient));
        break;
    }
    case TemplateItem::If:
        // Branches are tried in order and only the first that holds runs. A branch with no
        // condition is the otherwise branch and always holds.
        for (const auto& b : it.branches) {
            bool holds = !b.cond || eval_template_cond(*b.cond, r.env.data());
            // With tracing on, each condition is recorded under "code key #id": the first flag
            // marks that it was seen false, the second that it was seen true.
            if (b.cond && r.call.in.trace) {
                auto& seen = r.call.in.trace->outcomes[r.t.code + " " + r.key + " #" + std::to_string(b.cond_id)];
                (holds ? seen.second : seen.first) = true;
            }
            if (holds) {
                run_items(r, b.items);
                break;
            }
        }
        break;
    case TemplateItem::Dot: break;
    }
}

void run_items(Run& r, const std::vector<TemplateItem>& items) {
    for (const TemplateItem& it : items) run_item(r, it);
}

void run_lets(Run& r, const std::vector<TemplateLet>& lets) {
    for (const TemplateLet& l : lets) r.env[l.slot] = eval_template_expr(*l.value, r.env.data());
}

// ByMark keeps an end mark as its own key and uses "other" for any other mark.
// ByLeadAndOrientation builds, for example, "1 右" from lead 1 and orientation 右, and falls back to
// "other" for any other lead or orientation. NoTest gives the empty key.
std::string list_key(const TableTemplate& t, const TemplateCall& c) {
    if (t.select == TableTemplate::ByMark) return is_end_mark(c.mark) ? c.mark : "other";
    if (t.select == TableTemplate::ByLeadAndOrientation) {
        if ((c.third_lead != 0 && c.third_lead != 1) || (c.orientation != "左" && c.orientation != "右")) return "other";
        return std::to_string(c.third_lead) + " " + c.orientation;
    }
    return {};
}

}  // namespace

void run_table_template(const TableTemplate& t, const TemplateCall& call) {
    std::string key = list_key(t, call);
    // Every slot starts at 0, so a let that has not run yet reads zero.
    Run r{t, call, key, std::vector<double>(static_cast<size_t>(t.slot_count), 0.0), DotGroup(call.out)};
    double* env = r.env.data();
    env[tslot::x] = call.x, env[tslot::y] = call.y, env[tslot::W] = call.W, env[tslot::H] = call.H;
    env[tslot::wu] = call.record.width, env[tslot::hu] = call.record.height;
    env[tslot::sx] = call.sx, env[tslot::sy] = call.sy;
    env[tslot::n] = call.member_count();
    // Slots for members beyond the record's count are filled with 1 up to kMaxMembers. For
    // example, w5 reads 1 in a three-member record.
    for (int k = 1; k <= tslot::kMaxMembers; ++k) {
        bool held = k <= call.member_count();
        env[tslot::w(k)] = held ? call.member_width(k) : 1.0;
        env[tslot::h(k)] = held ? call.member_height(k) : 1.0;
    }
    // Block lets run before the opening items, and the list's lets run before its items, so every
    // value exists before an item reads it.
    run_lets(r, t.block_lets);
    run_items(r, t.opening);
    if (t.select == TableTemplate::NoTest) {
        r.dots.close();
        return;
    }
    // A key with no list, such as a missing "other" list, draws only the opening.
    if (const TemplateList* list = t.find_list(key)) {
        run_lets(r, list->lets);
        run_items(r, list->items);
    }
    // Closes a dot group left open by the last item.
    r.dots.close();
}
