// The template checks find the faults they are there for: each fixture is a two-member series
// with one fault written into it.
#include <gtest/gtest.h>

#include "diagram/templates/template_registry.h"
#include "template_checks.h"

namespace {

// Two members side by side fill the element, drawn for ∧ and mirrored for ∨. With no lines, leads
// meet only where box sides abut.
const char* const kSound = R"(code Z
members M1 M2
ends two
size w1 + w2, max(h1, h2)
select mark
list ∧
draw(M1; x, y, sx, H)
draw(M2; x + sx, y, sx, H)
list ∨ = mirror(∧)
end
)";

struct Drawn {
    DrawnElement element;
    DiagramOps ops;
};

// Parses the text and draws template Z for element 拟组件4 over members 拟组件2 and 拟组件3, in a 192 × 56
// box at 0,0.
Drawn draw(const std::string& text, const std::string& mark) {
    TemplateTable t = parse_template_table(text);
    EXPECT_TRUE(t.errors.empty()) << (t.errors.empty() ? "" : t.errors[0]);
    // Static, so the pointer stored in in.element_table still refers to live storage after this
    // function returns; each call overwrites its contents.
    static std::vector<VirtualComponent> table;
    table = {{"拟电源1", "?", {}, {}, 0, 1, 1}, {"拟组件2", "?", {}, {}, 0, 1, 1}, {"拟组件3", "?", {}, {}, 0, 1, 1},
             {"拟组件4", "Z", {"拟组件2∧", "拟组件3∧"}, {}, 0, 2, 1}};
    DiagramDrawInputs in;
    in.element_table = &table;
    Drawn d{{"拟组件4", "two", mark, 0, "", 0, 0, 192, 56, {}, table[3].members}, {}};
    TemplateCall call{d.ops, in, table[3], mark, 0, 0, 192, 56, 96, 56, 0, ""};
    run_table_template(*t.find("Z"), call);
    return d;
}

// Replaces the first occurrence of from in the sound fixture, writing exactly one fault into it.
std::string with(const std::string& from, const std::string& to) {
    std::string s = kSound;
    s.replace(s.find(from), from.size(), to);
    return s;
}

}  // namespace

TEST(TemplateChecks, SoundFixturePasses) {
    for (const char* mark : {"∧", "∨"}) {
        Drawn d = draw(kSound, mark);
        EXPECT_TRUE(check_template_drawing(d.element, d.ops).empty()) << mark;
    }
    EXPECT_EQ(joined_leads(draw(kSound, "∧").element, draw(kSound, "∧").ops),
              joined_leads(draw(kSound, "∨").element, draw(kSound, "∨").ops));
}

TEST(TemplateChecks, EachFaultIsReported) {
    struct Case { std::string text; std::string problem; };
    // With sx = 96, a 192-wide M2 at x 96 ends at 288, past 192 + 1. Shifted by 10, M2's left lead
    // sits at 106, which is 10 from M1's right lead at 96 and beyond the slack. The dot at 48,28
    // lies mid-M1, far from every lead.
    const Case cases[] = {
        {with("draw(M2; x + sx, y, sx, H)", "draw(M2; x + sx, y, sx*2, H)"), "member box outside"},
        {with("draw(M2; x + sx, y, sx, H)", "draw(M2; x + sx + 10, y, sx - 10, H)"), "meets nothing"},
        {with("list ∨", "dot(x + sx/2, y + H/2)\nlist ∨"), "dot at 48,28 joins 0 line ends"},
    };
    for (const Case& c : cases) {
        Drawn d = draw(c.text, "∧");
        auto problems = check_template_drawing(d.element, d.ops);
        bool found = false;
        for (const std::string& p : problems) found = found || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.problem;
    }
}

// With copy, the ∨ drawing repeats the ∧ drawing, so the element's end names sit against other
// member leads than with mirror and the joins differ.
TEST(TemplateChecks, OtherEndThatIsNoMirrorJoinsOtherLeads) {
    std::string copied = with("list ∨ = mirror(∧)", "list ∨ = copy(∧)");
    EXPECT_NE(joined_leads(draw(copied, "∧").element, draw(copied, "∧").ops),
              joined_leads(draw(copied, "∨").element, draw(copied, "∨").ops));
}
