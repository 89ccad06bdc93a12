// Every template, drawn with stand-in members at its natural size for many member sizes: member
// boxes inside the element, every lead met, every dot on a join, and the same leads joined
// whichever end (or orientation, or third-lead side) the element is drawn by.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "diagram/templates/draw_element.h"
#include "diagram/templates/template_registry.h"
#include "model/names/terminal_name.h"
#include "template_checks.h"

namespace {

// Pixels per width unit and per height unit; an element box is its unit size times these.
constexpr double kUnitW = 96.0, kUnitH = 56.0;

struct Sizes { std::vector<double> w, h; };

// Stand-in members: derived elements of a code without a template, so only their boxes show.
struct Fixture {
    std::vector<VirtualComponent> table;
    std::string name;
    std::vector<std::string> members;

    // Member entry terminals take "○" for three-terminal slots and "∧" otherwise; the element's
    // own size stays in units.
    Fixture(const std::string& code, const std::vector<bool>& three, const Sizes& s, double wu, double hu,
            const std::vector<std::string>& orientations) {
        table.push_back({"拟电源1", "?", {}, {}, 0, 1, 1});
        for (size_t k = 0; k < three.size(); ++k) {
            std::string n = "拟组件" + std::to_string(k + 2);
            table.push_back({n, "?", {}, {}, 0, s.w[k], s.h[k]});
            members.push_back(n + (three[k] ? "○" : "∧"));
        }
        name = "拟组件" + std::to_string(three.size() + 2);
        table.push_back({name, code, members, orientations, 0, wu, hu});
    }
};

// With ones, every size is 1.0; otherwise each width and height is one of the five steps, picked
// at random.
Sizes random_sizes(std::mt19937& rng, size_t n, bool ones) {
    static const double steps[] = {1.0, 1.5, 2.0, 3.25, 6.5};
    std::uniform_int_distribution<int> pick(0, 4);
    Sizes s;
    for (size_t k = 0; k < n; ++k) {
        s.w.push_back(ones ? 1.0 : steps[pick(rng)]);
        s.h.push_back(ones ? 1.0 : steps[pick(rng)]);
    }
    return s;
}

// Evaluates a natural-size expression with w1..wn and h1..hn in their slots and every other slot
// below tslot::first_let at zero. For "w1 + w2" with widths 1.5 and 3.25 the result is 4.75.
double natural(const Expr& e, const Sizes& s) {
    std::vector<double> env(tslot::first_let, 0.0);
    for (size_t k = 0; k < s.w.size(); ++k) {
        env[tslot::w(static_cast<int>(k) + 1)] = s.w[k];
        env[tslot::h(static_cast<int>(k) + 1)] = s.h[k];
    }
    return eval_template_expr(*e, env.data());
}

struct Variant { std::string mark; int lead; std::string orientation; };

// Draws every variant of one element and checks each drawing and that all join the same leads.
void check_element(const std::string& code, const std::vector<bool>& three, const std::string& ends, const Sizes& s,
                   double wu, double hu, const std::vector<std::string>& free_leads, bool crossing,
                   const std::vector<Variant>& variants, TemplateTrace& trace, const std::string& where) {
    // Joins of the first variant, which every later variant must reproduce.
    std::set<std::set<std::string>> first;
    for (const Variant& v : variants) {
        std::vector<std::string> orientations(std::count(three.begin(), three.end(), true), "左");
        Fixture f(code, three, s, wu, hu, orientations);
        DiagramDrawInputs in;
        in.element_table = &f.table;
        in.trace = &trace;
        DiagramOps ops;
        // Drawn at 40,30 rather than 0,0, so the checks see absolute coordinates. Units 2 × 1 give
        // a 192 × 56 pixel box.
        DrawnElement e{f.name, ends, v.mark, v.lead, v.orientation, 40, 30, wu * kUnitW, hu * kUnitH, free_leads, f.members};
        // A three-ended element is entered by "○"; the others are entered by the variant's mark.
        std::string terminal = f.name + (ends == "three" ? "○" : v.mark);
        draw_diagram_element(ops, in, terminal, e.x, e.y, e.W, e.H, v.lead, v.orientation);
        std::string label = code + " " + v.mark + std::to_string(v.lead) + v.orientation + where;
        for (const std::string& problem : check_template_drawing(e, ops)) ADD_FAILURE() << label << ": " << problem;
        // Crossing templates still get the drawing checks but skip every join check.
        if (crossing) continue;
        auto joins = joined_leads(e, ops);
        if (ends == "three") {
            // The element's own terminals stand where M1's stood.
            std::string x = strip_terminal_mark(f.members[0]);
            for (const char* m : {"○", "◎", "●"}) {
                bool together = false;
                for (const auto& g : joins) together = together || (g.count(f.name + m) && g.count(x + m));
                EXPECT_TRUE(together) << label << ": " << f.name << m << " is not joined to " << x << m << "\n" << describe_joins(joins);
            }
        }
        // Comparing describe_joins text rather than sets puts both groupings into the failure
        // message.
        if (&v == &variants.front()) first = joins;
        else EXPECT_EQ(describe_joins(joins), describe_joins(first)) << label << " joins other leads than " << variants.front().mark
                                                   << variants.front().lead << variants.front().orientation;
    }
}

// ByLeadAndOrientation gives all four lead/orientation pairs. One-ended and NoTest templates are
// drawn by ∧ alone, and the rest by ∧ and ∨.
std::vector<Variant> variants_of(const TableTemplate& t) {
    if (t.select == TableTemplate::ByLeadAndOrientation)
        return {{"", 0, "左"}, {"", 0, "右"}, {"", 1, "左"}, {"", 1, "右"}};
    if (t.ends == "one") return {{"∧", 0, ""}};
    if (t.select == TableTemplate::NoTest) return {{"∧", 0, ""}};
    return {{"∧", 0, ""}, {"∨", 0, ""}};
}

}  // namespace

TEST(TemplateGeometry, EveryTableTemplateAtManyNaturalSizes) {
    // A fixed seed makes the sampled sizes repeat from run to run.
    std::mt19937 rng(20261212);
    for (const TableTemplate& t : diagram_template_table().templates) {
        TemplateTrace trace;
        for (int sample = 0; sample < 120; ++sample) {
            // Sample 0 uses all-unit sizes; the later samples pick from the steps.
            Sizes s = random_sizes(rng, t.three_terminal.size(), sample == 0);
            double wu = natural(t.natural_width, s), hu = natural(t.natural_height, s);
            check_element(t.code, t.three_terminal, t.ends, s, wu, hu, t.free_leads, t.crossing, variants_of(t), trace,
                          " sizes #" + std::to_string(sample));
            // HasFailure covers the whole test, so after any failure each later template runs only
            // its first sample.
            if (HasFailure()) break;
        }
        // Each traced condition must have come out both true and false over the samples, so the
        // sizes reach both branches.
        for (const auto& [cond, seen] : trace.outcomes)
            EXPECT_TRUE(seen.first && seen.second) << "condition " << cond << " went only one way";
    }
}

TEST(TemplateGeometry, LoopingTemplatesAtTheirSizes) {
    struct Case {
        std::string code;
        std::string ends;
        std::vector<bool> three;
        std::function<std::pair<double, double>(const Sizes&)> size;
        std::vector<Variant> variants;
        std::vector<std::string> free_leads;
    };
    // most reads v[0], so it needs a non-empty vector; every case below uses two or three members.
    auto sum = [](const std::vector<double>& v) { double a = 0; for (double d : v) a += d; return a; };
    auto most = [](const std::vector<double>& v) { double a = v[0]; for (double d : v) a = std::max(a, d); return a; };
    const std::vector<Variant> marks = {{"∧", 0, ""}, {"∨", 0, ""}};
    // A bank's size depends only on the member count: bank(0.5, 0.25) with three members gives 3.5
    // × 3.25 units.
    auto bank = [](double extra_w, double extra_h) {
        return [=](const Sizes& s) { return std::pair{s.w.size() + extra_w, s.h.size() + extra_h}; };
    };
    const std::vector<bool> two = {false, false, false}, switches = {true, true, true};
    // The size lambdas give units from member sizes: "-" with widths 1, 1.5 and heights 2, 1 is
    // 2.5 × 2.
    const Case cases[] = {
        {"-", "two", two, [&](const Sizes& s) { return std::pair{sum(s.w), most(s.h)}; }, marks, {}},
        {"|", "two", two, [&](const Sizes& s) { return std::pair{most(s.w) + 0.5, sum(s.h)}; }, marks, {}},
        {"&", "one", two, [&](const Sizes& s) { return std::pair{most(s.w) + 0.25, sum(s.h)}; }, {{"∧", 0, ""}},
         {"M1:r", "M2:r", "M3:r"}},
        {"≡", "three", switches, bank(0.5, 0.25), {{"", 0, "左"}, {"", 0, "右"}, {"", 1, "左"}, {"", 1, "右"}}, {}},
        {"\\", "two", switches, bank(0.5, 0.25), marks, {}},
        {"/", "two", switches, bank(0.75, 0.375), marks, {}},
        {"∴", "one", switches, bank(0.5, 0.25), {{"∧", 0, ""}}, {}},
        {"∵", "one", switches, bank(0.75, 0.375), {{"∧", 0, ""}}, {}},
    };
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        TemplateTrace trace;
        for (size_t n : {2u, 3u}) {
            // Takes the first n member flags from the case's three-entry list.
            std::vector<bool> three(c.three.begin(), c.three.begin() + static_cast<long>(n));
            // Switch banks have three-terminal members. They get unit sizes and are passed as
            // crossing, so only the drawing checks run for them.
            bool banked = three[0];
            for (int sample = 0; sample < 10; ++sample) {
                Sizes s = random_sizes(rng, n, sample == 0 || banked);
                auto [wu, hu] = c.size(s);
                check_element(c.code, three, c.ends, s, wu, hu, c.free_leads, banked, c.variants, trace,
                              " n " + std::to_string(n) + " #" + std::to_string(sample));
            }
        }
    }
}
