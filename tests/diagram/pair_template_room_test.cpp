// Every code a pair rule makes, drawn at its natural size (the size the rule stores, as
// pair_rule_sizes_test holds): each member gets at least its own size and no two member boxes
// share area, whichever way the element is entered. A size that leaves out a member shows here as
// a squeezed or overlapping box.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>

#include "diagram/rules/paired_rules.h"
#include "model/names/terminal_name.h"
#include "template_scene.h"

namespace {

struct Sizes {
    std::vector<double> w, h;  // units, member by member
};

std::string describe(const Sizes& s) {
    std::string out;
    for (size_t k = 0; k < s.w.size(); ++k) {
        char buf[32];
        std::snprintf(buf, sizeof buf, " M%zu %gx%g", k + 1, s.w[k], s.h[k]);
        out += buf;
    }
    return out;
}

// All ones, each member in turn much larger than the rest, then random sizes.
std::vector<Sizes> samples_for(size_t members, std::mt19937& rng) {
    static const double steps[] = {1.0, 1.25, 2.0, 3.25, 6.5};
    std::uniform_int_distribution<int> pick(0, 4);
    const Sizes ones{std::vector<double>(members, 1.0), std::vector<double>(members, 1.0)};
    std::vector<Sizes> out = {ones};
    for (size_t k = 0; k < members; ++k) {
        out.push_back(ones);
        out.back().w[k] = out.back().h[k] = 6.5;
    }
    for (int r = 0; r < 40; ++r) {
        Sizes s;
        for (size_t k = 0; k < members; ++k) s.w.push_back(steps[pick(rng)]), s.h.push_back(steps[pick(rng)]);
        out.push_back(s);
    }
    return out;
}

struct Box {
    size_t member;
    double x, y, w, h;
};

// The boxes of the element's own members (what a member draws inside its box is not looked into).
std::vector<Box> member_boxes(const NaturalElement& e, const DiagramOps& ops) {
    std::vector<Box> out;
    for (const DiagramOp& op : ops) {
        if (op.kind != DiagramOpKind::Member) continue;
        const std::string element = strip_terminal_mark(op.terminal);
        for (size_t k = 0; k < e.m.size(); ++k)
            if (strip_terminal_mark(e.m[k]) == element) out.push_back({k, double(op.x1), double(op.y1), op.width, op.height});
    }
    return out;
}

// Each problem as a line: a member drawn smaller than its own size, two boxes sharing area, a
// member not drawn.
std::vector<std::string> room_problems(const NaturalElement& e, const Sizes& s, const DiagramOps& ops) {
    constexpr double kPixel = 1.0;  // box corners are truncated to whole pixels; sizes are exact
    std::vector<std::string> out;
    const std::vector<Box> boxes = member_boxes(e, ops);
    std::set<size_t> drawn;
    for (const Box& b : boxes) {
        drawn.insert(b.member);
        const double need_w = s.w[b.member] * 96.0, need_h = s.h[b.member] * 56.0;
        if (b.w < need_w - 1e-6 || b.h < need_h - 1e-6) {
            char buf[120];
            std::snprintf(buf, sizeof buf, "M%zu in %g x %g px, needs %g x %g", b.member + 1, b.w, b.h, need_w, need_h);
            out.push_back(buf);
        }
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            const double across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
            const double down = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
            if (across > kPixel && down > kPixel)
                out.push_back("M" + std::to_string(a.member + 1) + " and M" + std::to_string(b.member + 1) + " overlap");
        }
    if (drawn.size() != e.m.size()) out.push_back("not every member drawn");
    return out;
}

struct Variant {
    const char* mark;
    int lead;
    const char* orientation;
};

// The ways the element is entered: by either end, or (three-ended) by third-lead side and orientation.
std::vector<Variant> variants_of(const TableTemplate& t) {
    if (t.select == TableTemplate::ByLeadAndOrientation)
        return {{"○", 0, "左"}, {"○", 0, "右"}, {"○", 1, "左"}, {"○", 1, "右"}};
    return {{"∧", 0, ""}, {"∨", 0, ""}};
}

}  // namespace

TEST(PairTemplateRoom, EveryMemberHasItsOwnSizeAtTheRulesSize) {
    std::set<std::string> codes;
    for (const RuleRow& row : pair_rule_table().rows) codes.insert(row.code);
    ASSERT_GT(codes.size(), 20u);
    std::mt19937 rng(20260611);
    for (const std::string& code : codes) {
        const TableTemplate* t = diagram_template_table().find(code);
        ASSERT_NE(t, nullptr) << code;
        int failures = 0;
        for (const Sizes& s : samples_for(t->three_terminal.size(), rng)) {
            const NaturalElement e(code, s.w, s.h);
            for (const Variant& v : variants_of(*t))
                for (const std::string& p : room_problems(e, s, e.draw(v.mark, v.lead, v.orientation))) {
                    ADD_FAILURE() << code << " " << v.mark << v.lead << v.orientation << describe(s) << ": " << p;
                    ++failures;
                }
            if (failures > 4) break;  // one code's fault, shown a few times, not a hundred
        }
    }
}
