/*
 * Rewrites copied item lists into derived lists. It can mirror x about the box's vertical centre,
 * reflect y about its horizontal centre, reverse member ends, or rename members together with
 * their size slots. Both entry points copy their input and recurse into If branches.
 * member_size_renames gives the slot pairs that substitute_members applies to every argument and
 * condition.
 */
#include "diagram/templates/template_transform.h"

#include "model/names/one_based.h"

namespace {

// 2x + W − X (or 2y + H − Y), evaluated in that order.
Expr mirrored(const Expr& v, int origin, int extent) {
    // For example, with x = 10 and W = 100, a point at 30 maps to 2·10 + 100 − 30 = 90.
    Expr twice = make_binary(ExprNode::Mul, make_number(2.0), make_slot(origin));
    return make_binary(ExprNode::Sub, make_binary(ExprNode::Add, twice, make_slot(extent)), v);
}

void flip_orient(OrientItem& o) {
    if (o.kind == OrientItem::Stored) o.flip = !o.flip;
    else if (o.kind == OrientItem::Literal) o.literal = o.literal == "左" ? "右" : o.literal == "右" ? "左" : "";
    // The element's own orientation (o) chose this list already; it is handed on as it is.
}

// Members are 1-based; a number out of range counts as not three-terminal.
bool is_three(const TemplateItem& it, const std::vector<bool>& three) {
    return it.member >= 1 && it.member <= static_cast<int>(three.size()) && at1(three, it.member);
}

void transform_one(TemplateItem& it, ListTransform::Kind kind, const std::vector<bool>& three, bool edge) {
    if (it.kind == TemplateItem::If) {
        for (auto& b : it.branches)
            for (TemplateItem& s : b.items) transform_one(s, kind, three, edge);
        return;
    }
    if (it.kind == TemplateItem::Pen) return;
    // Opp changes no coordinate and leaves three-terminal members alone.
    if (kind == ListTransform::Opp) {
        if (it.kind == TemplateItem::Draw && !is_three(it, three)) it.opp = !it.opp;
        return;
    }
    bool mirror = kind == ListTransform::Mirror;
    if (kind == ListTransform::Copy) return;
    if (it.kind == TemplateItem::Draw) {
        int pos = mirror ? 0 : 1, size = mirror ? 2 : 3;
        Expr flipped = mirrored(it.args[pos], mirror ? tslot::x : tslot::y, mirror ? tslot::W : tslot::H);
        // The box's near corner mirrors to its far side, so the size is subtracted: a box at 30
        // with width 20, in x 10 and W 100, becomes 90 − 20 = 70 and spans 70–90.
        it.args[pos] = make_binary(ExprNode::Sub, flipped, it.args[size]);
        if (mirror) {
            if (is_three(it, three)) flip_orient(it.orient);
            else it.opp = !it.opp;
        } else if (is_three(it, three)) {
            it.lead = it.lead == 1 ? 0 : 1;  // an absent lead item counts as 0
        }
        return;
    }
    for (size_t i = 0; i < it.args.size(); ++i) {
        // Only the coordinates of the flipped axis change.
        if (it.is_x[i] != mirror) continue;
        // A plain reflection of y gives y + H; with edge set, it ends one pixel further.
        if (!mirror && edge && is_bare_slot(it.args[i], tslot::y)) {
            // The element's third lead reaches one pixel past the bottom edge.
            it.args[i] = make_binary(ExprNode::Add, make_binary(ExprNode::Add, make_slot(tslot::y), make_slot(tslot::H)),
                                     make_number(1.0));
            continue;
        }
        it.args[i] = mirrored(it.args[i], mirror ? tslot::x : tslot::y, mirror ? tslot::W : tslot::H);
    }
}

void substitute_one(TemplateItem& it, const std::vector<DeriveOptions::Sub>& subs,
                    const std::vector<std::pair<int, int>>& renames) {
    for (Expr& e : it.args) e = rename_slots(e, renames);
    for (auto& b : it.branches) {
        b.cond = rename_slots(b.cond, renames);
        for (TemplateItem& s : b.items) substitute_one(s, subs, renames);
    }
    if (it.kind != TemplateItem::Draw) return;
    for (const auto& s : subs)
        if (s.k == it.member) {
            it.member = s.j;
            if (s.opp) it.opp = !it.opp;
            return;
        }
}

}  // namespace

std::vector<TemplateItem> transform_items(const std::vector<TemplateItem>& items, ListTransform::Kind kind,
                                          const std::vector<bool>& three_terminal, bool edge) {
    std::vector<TemplateItem> out = items;
    for (TemplateItem& it : out) transform_one(it, kind, three_terminal, edge);
    return out;
}

std::vector<std::pair<int, int>> member_size_renames(const std::vector<DeriveOptions::Sub>& subs) {
    std::vector<std::pair<int, int>> r;
    for (const auto& s : subs) {
        r.push_back({tslot::w(s.k), tslot::w(s.j)});
        r.push_back({tslot::h(s.k), tslot::h(s.j)});
    }
    return r;
}

std::vector<TemplateItem> substitute_members(const std::vector<TemplateItem>& items,
                                             const std::vector<DeriveOptions::Sub>& subs) {
    std::vector<TemplateItem> out = items;
    auto renames = member_size_renames(subs);
    for (TemplateItem& it : out) substitute_one(it, subs, renames);
    return out;
}
