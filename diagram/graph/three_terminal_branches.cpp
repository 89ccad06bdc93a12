// Free-ended branches at the terminals of a three-terminal element fold into it: one branch
// leaves a two-terminal element ("!" at an outer terminal, "$" at the middle), two leave a
// one-ended element ("^" hanging at the middle, "~" at an outer terminal).
#include <optional>

#include "diagram/graph/net_routines.h"
#include "diagram/graph/reducer_support.h"
#include "diagram/graph/rule_helpers.h"
#include "diagram/graph/rules.h"
#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"

namespace mk = terminal_mark;

namespace {

using reducer::height_of;
using reducer::larger;
using reducer::width_of;

// The free-ended entry sharing a two-entry node with `s` (the last such node's), or "". A node
// that joins `s` to the supply group gives none.
std::string free_partner(const NodeList& nodes, const std::string& s) {
    std::string partner;
    for (const Node& node : nodes) {
        // Only two-entry nodes that hold s are candidates. Skipping s's own entry leaves the other
        // entry as the one to judge.
        if (node.terminals.size() != 2 || !contains_text(node.terminals, s)) continue;
        for (const std::string& entry : node.terminals) {
            if (entry == s) continue;
            // A supply-group end stops this node's scan. A partner already found in an earlier
            // node is kept.
            if (strip_terminal_mark(entry) == kSupplyGroup) break;
            // Only a classification of 1 sets the partner. Any other result leaves partner as it
            // was, so an earlier node's partner can survive a later node.
            if (classify_terminal_link(nodes, entry) == 1) partner = entry;
        }
    }
    return partner;
}

// What one of the rules makes: the record's fields and the graph's rewrite.
struct Fold {
    CompositionCode code;
    std::vector<std::string> members;
    std::string orientation;
    double width = 0.0, height = 0.0;
    std::string up_at, down_at;  // the terminals V∧ and V∨ take the place of ("" for none)
};

// Picks the fold from which of x's terminals has a free partner: qe at the middle, qo and qb at
// the two outer ones, with empty text meaning none. Each case sets the members, orientation and
// size from the members' widths and heights plus a fixed margin. Example: with only qo present, hx
// 1 and qo's height 1.5, the height is 1 + 1.5 + 0.25 = 2.75.
std::optional<Fold> fold_for(const std::string& x, const std::string& qe, const std::string& qo, const std::string& qb,
                             const std::vector<VirtualComponent>& t) {
    const std::string xe = format_terminal_name(x, mk::kMiddle), xo = format_terminal_name(x, mk::kOuterFirst),
                      xb = format_terminal_name(x, mk::kOuterSecond);
    const double wx = width_of(xe, t), hx = height_of(xe, t);
    const bool e = !qe.empty(), o = !qo.empty(), b = !qb.empty();
    // One outer partner gives a two-terminal "!": V∧ replaces the middle terminal and V∨ replaces
    // the outer terminal that has no partner.
    if (o && !e && !b)
        return Fold{"!", {xe, qo}, "左", larger(wx, width_of(qo, t)) + 1, hx + height_of(qo, t) + 0.25, xe, xb};
    if (b && !e && !o)
        return Fold{"!", {xe, qb}, "右", larger(wx, width_of(qb, t)) + 1, hx + height_of(qb, t) + 0.25, xe, xo};
    // A middle partner alone gives "$", built from the first outer terminal. V∧ replaces xo and V∨
    // replaces xb.
    if (e && !o && !b) return Fold{"$", {xo, qe}, "左", wx + width_of(qe, t) + 0.75, hx + height_of(qe, t), xo, xb};
    // Two partners give a one-ended fold. down_at is empty, so one terminal becomes V∧ and the
    // other two are cleared.
    if (o && b && !e)
        return Fold{"^", {xe, qo, qb}, "左", larger(width_of(qo, t), wx + width_of(qb, t)) + 0.5,
                    height_of(qo, t) + larger(height_of(qb, t), hx) + 0.125, xe, ""};
    if (e && b && !o)
        return Fold{"~", {xo, qe, qb}, "左", larger(width_of(qe, t), width_of(qb, t)) + wx + 0.25,
                    height_of(qe, t) + larger(height_of(qb, t), hx), xo, ""};
    if (e && o && !b)
        return Fold{"~", {xb, qe, qo}, "右", larger(width_of(qe, t), width_of(qo, t)) + wx + 0.25,
                    height_of(qe, t) + larger(height_of(qo, t), hx), xb, ""};
    // No fold applies when all three terminals have partners, or when none does.
    return std::nullopt;
}

bool fold_one_branch_pattern(DiagramGraph& g) {
    std::vector<std::string> elements;
    // The elements are gathered on every call, so each step sees the nodes as the last fold left
    // them.
    collect_three_terminal_components(g.nodes, elements);
    for (const std::string& x : elements) {
        const std::string xe = format_terminal_name(x, mk::kMiddle), xo = format_terminal_name(x, mk::kOuterFirst),
                          xb = format_terminal_name(x, mk::kOuterSecond);
        // The partners are listed as middle, first outer, second outer, matching fold_for's qe, qo
        // and qb.
        const std::string partner[3] = {free_partner(g.nodes, xe), free_partner(g.nodes, xo), free_partner(g.nodes, xb)};
        const auto fold = fold_for(x, partner[0], partner[1], partner[2], g.table);
        if (!fold) continue;
        // v is the derived record's name. Its up and down ends are the texts that take the place
        // of x's terminals.
        const std::string v = reducer::append_derived(g, fold->code, fold->members, fold->width, fold->height,
                                                      {fold->orientation});
        Renames renames;
        // Every one of x's three terminals is renamed: to v's up or down end where the fold says
        // so, otherwise to empty text.
        for (const std::string& xt : {xe, xo, xb})
            renames.emplace_back(xt, xt == fold->up_at     ? format_terminal_name(v, mk::kUp)
                                     : xt == fold->down_at ? format_terminal_name(v, mk::kDown)
                                                           : "");
        reducer::rewrite_nodes(g.nodes, renames);
        renames.clear();
        // The second pass clears each partner and the partner's far end, removing the folded
        // branch from the nodes.
        for (const std::string& q : partner)
            if (!q.empty()) {
                renames.emplace_back(q, "");
                renames.emplace_back(opposite_terminal_end(q), "");
            }
        reducer::rewrite_nodes(g.nodes, renames);
        // Only one fold is made per call. The element list and partners computed above no longer
        // match the rewritten nodes.
        return true;
    }
    return false;
}

// A "!" or "$" record that gained a free-ended branch at one of its ends becomes "^" or "~".
bool extend_one(DiagramGraph& g) {
    for (VirtualComponent& z : g.table) {
        // Only "!" and "$" records with at least two members and an orientation qualify, since
        // members[0], members[1] and orientations[0] are read below.
        if ((z.code != "!" && z.code != "$") || z.members.size() < 2 || z.orientations.empty()) continue;
        const std::string up = format_terminal_name(z.name, mk::kUp), down = format_terminal_name(z.name, mk::kDown);
        // pa is a free branch at the record's up end and pv one at its down end. A fold needs
        // exactly one of the two.
        const std::string pa = free_partner(g.nodes, up), pv = free_partner(g.nodes, down);
        const std::string m1 = z.members[0], m2 = z.members[1], o1 = z.orientations[0];
        const std::vector<VirtualComponent>& t = g.table;
        const auto w = [&](const std::string& m) { return width_of(m, t); };
        const auto h = [&](const std::string& m) { return height_of(m, t); };
        std::optional<Fold> f;
        // Branch at the down end: pv joins as a member, and the old code with its first
        // orientation picks the new code and layout.
        if (pa.empty() && !pv.empty()) {
            if (z.code == "!" && o1 == "左")
                f = Fold{"^", {m1, m2, pv}, "左", larger(w(m2), w(m1) + w(pv)) + 0.5, h(m2) + larger(h(pv), h(m1)) + 0.125, "", ""};
            else if (z.code == "!" && o1 == "右")
                f = Fold{"^", {m1, pv, m2}, "左", larger(w(pv), w(m1) + w(m2)) + 0.5, h(pv) + larger(h(m2), h(m1)) + 0.125, "", ""};
            else if (z.code == "$" && o1 == "左")
                f = Fold{"~", {m1, m2, pv}, "左", larger(w(m2), w(pv)) + w(m1) + 0.25, h(m2) + larger(h(pv), h(m1)), "", ""};
        } else if (!pa.empty() && pv.empty()) {
            // These sizes serve the two "!" cases. The "$" case computes its own.
            const double wide = larger(w(pa), w(m2)) + w(m1) + 0.25, high = h(pa) + larger(h(m2), h(m1));
            if (z.code == "!" && o1 == "左")
                f = Fold{"~", {reducer::turn_marks(m1, mk::kMiddle, mk::kOuterSecond), pa, m2}, "右", wide, high, "", ""};
            else if (z.code == "!" && o1 == "右")
                f = Fold{"~", {reducer::turn_marks(m1, mk::kMiddle, mk::kOuterFirst), pa, m2}, "左", wide, high, "", ""};
            else if (z.code == "$" && o1 == "左")
                f = Fold{"~", {reducer::turn_marks(m1, mk::kOuterFirst, mk::kOuterSecond), m2, pa}, "右",
                         larger(w(m2), w(pa)) + w(m1) + 0.25, h(m2) + larger(h(pa), h(m1)), "", ""};
        }
        // Any other combination leaves the record as it is, for example "$" with 右, or a branch at
        // both ends. The scan then moves on to the next record.
        if (!f) continue;
        // The record is changed in place, so its name, and with it its up and down end texts, stay
        // the same.
        z.code = f->code;
        z.members = f->members;
        z.orientations = {f->orientation};
        z.width = f->width;
        z.height = f->height;
        if (!pv.empty()) {
            // Down-end branch: the down end and both ends of the branch are cleared, and the up
            // end stays.
            reducer::rewrite_nodes(g.nodes, {{down, ""}, {pv, ""}, {opposite_terminal_end(pv), ""}});
        } else {
            // Up-end branch: the up end and the branch are cleared first, then the old down end is
            // renamed to the up end. In the reverse order the renamed end would be cleared as
            // well.
            reducer::rewrite_nodes(g.nodes, {{up, ""}, {pa, ""}, {opposite_terminal_end(pa), ""}});
            reducer::rewrite_nodes(g.nodes, {{down, up}});
        }
        return true;
    }
    return false;
}

}  // namespace

int reduce_three_terminal_branch_patterns(DiagramGraph& graph) {
    return reducer::repeat_step(graph, fold_one_branch_pattern);
}

int extend_three_terminal_branch_patterns(DiagramGraph& graph) { return reducer::repeat_step(graph, extend_one); }
