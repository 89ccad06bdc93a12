// Templates of paired three-terminal elements (two switches or rheostats joined to each other with
// up to five further members): every lead really joined, and the worked cases of their layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "diagram/templates/draw_element.h"
#include "diagram/templates/template_registry.h"
#include "model/names/terminal_name.h"
#include "template_checks.h"
#include "template_scene.h"

namespace {

// Draws every code in kPairedCodes through NaturalElement and checks the template's output in
// three ways. At random member sizes, no line may end in the air and every group of joined leads
// must hold two or more leads without joining the element's two ends. Any mark other than ∧ and ∨
// must draw only the two end stubs, or nothing at all. A table of worked cases must contain or
// lack given ops. block looks up a code's template, and picture prints a drawing as short strings
// so that cases can name the ops they expect.
const std::vector<std::string> kPairedCodes = {
    "θ", "μ", "ν", "σ", "ι", "ξ", "τ", "η", "λ", "ρ", "κ", "π", "ο", "υ",           // Greek
    "а", "б", "в", "г", "д", "е", "ё", "ж", "з", "и", "й", "к", "л",                // ladders, stairs
    "м", "н", "о", "р", "с", "у", "х", "ш", "ь", "э", "ю",                          // a top line
    "п", "т", "ф", "ц", "ч", "щ", "ъ", "ы", "я",                                    // an upper member
    "ㄒ", "ㄖ", "ㄙ", "ㄡ", "ㄥ", "φ", "ψ", "ω", "ㄜ", "ㄋ", "ㄤ", "ㄈ", "ㄏ",           // columns, upper branch
    "└", "┕", "┍", "┖", "┗", "┏", "┘", "┌", "┎", "┐", "┙", "┑", "┛", "┓",          // corners and columns
    "┤", "├", "┥", "┝", "┦", "┞", "┧", "┟", "┨", "┠", "┩",                          // staircases between rails
    "┡", "┪", "┢", "┫", "┣",                                                        // rows on one vertical
    "┴", "┬", "┵", "┭", "┶", "┮", "┷", "┯", "┸", "┰",                               // side by side, bridged
    "┹", "┱", "┺", "┲", "┻", "┳", "╄", "┼", "╅", "┽"};                              // descending staircases

// Throws instead of returning null, so a code missing from the template table fails its test at
// that point and is never dereferenced.
const TableTemplate& block(const std::string& code) {
    const TableTemplate* t = diagram_template_table().find(code);
    if (!t) throw std::runtime_error("no template for " + code);
    return *t;
}

// Lines "L x1,y1 x2,y2", dots "D x,y", members "Mk x,y wxh lead L O" (two-terminal: "Mk∧ …").
std::vector<std::string> picture(const NaturalElement& e, const std::string& mark) {
    std::vector<std::string> out;
    // Each op is formatted into 160 bytes; snprintf cuts a longer text short instead of writing
    // past the buffer, and a cut string would then fail its comparison.
    char buf[160];
    // Only Line, Dot and Member ops are printed and all other kinds are skipped by the continue,
    // so the size of the result counts just these three kinds.
    for (const DiagramOp& op : e.draw(mark)) {
        if (op.kind == DiagramOpKind::Line) std::snprintf(buf, sizeof buf, "L %d,%d %d,%d", op.x1, op.y1, op.x2, op.y2);
        else if (op.kind == DiagramOpKind::Dot) std::snprintf(buf, sizeof buf, "D %d,%d", op.x1, op.y1);
        else if (op.kind == DiagramOpKind::Member) {
            std::string who;
            // Names the member by its 1-based place in e.m, comparing terminals with their marks
            // stripped; e.g. an op for e.m[2] becomes "M3". If several match, the last one wins;
            // if none match, who stays empty.
            for (size_t k = 0; k < e.m.size(); ++k)
                if (strip_terminal_mark(e.m[k]) == strip_terminal_mark(op.terminal)) who = "M" + std::to_string(k + 1);
            // A member drawn without an orientation gets the last three bytes of its terminal, a
            // three-byte UTF-8 mark such as ∧, so it prints as "M3∧ …". A member with an
            // orientation leaves the mark off and ends its line with the orientation instead.
            std::string mk = op.orientation.empty() ? op.terminal.substr(op.terminal.size() - 3) : "";
            // %g prints sizes without trailing zeros, so a one-unit box reads "96x56"; value is
            // printed as the lead number.
            std::snprintf(buf, sizeof buf, "%s%s %d,%d %gx%g lead %d %s", who.c_str(), mk.c_str(), op.x1, op.y1, op.width,
                          op.height, op.value, op.orientation.c_str());
        } else continue;
        out.push_back(buf);
    }
    return out;
}

}  // namespace

// A line that stops short of a rail still meets its member's lead and is mirrored alike for "∨", so
// the table-wide checks pass it; here every joined group must hold two leads and no line may hang.
TEST(PairTemplates, EveryLeadJoinedToAnotherAndNoLineHangs) {
    // A fixed seed draws the same sizes on every run, so a failing sample number can be
    // reproduced.
    std::mt19937 rng(1108);
    static const double steps[] = {1.0, 1.5, 2.0, 3.25, 6.5};
    std::uniform_int_distribution<int> pick(0, 4);
    for (const std::string& code : kPairedCodes) {
        const TableTemplate& t = block(code);
        // Sample 0 gives every member one unit and later samples pick each width and height from
        // steps; once any failure is recorded, the remaining samples for this code are skipped.
        for (int sample = 0; sample < 60 && !HasFailure(); ++sample) {
            std::vector<double> w, h;
            // One width and one height are drawn for each entry of three_terminal.
            for (size_t k = 0; k < t.three_terminal.size(); ++k) {
                w.push_back(sample == 0 ? 1.0 : steps[pick(rng)]);
                h.push_back(sample == 0 ? 1.0 : steps[pick(rng)]);
            }
            NaturalElement s(code, w, h);
            for (const char* mark : {"∧", "∨"}) {
                DiagramOps ops = s.draw(mark);
                std::string label = code + mark + " sizes #" + std::to_string(sample);
                for (const std::string& p : hanging_line_ends(ops, s.W, s.H)) ADD_FAILURE() << label << ": " << p;
                // A record built from the element's name, the mark, its size W by H and its
                // members, so that joined_leads can name the leads it finds in ops.
                DrawnElement e{s.name, "two", mark, 0, "", 0, 0, s.W, s.H, {}, s.m};
                for (const std::set<std::string>& g : joined_leads(e, ops)) {
                    // A group of one lead means that lead touches nothing; a group that holds both
                    // the ∧ end and the ∨ end would join the element's two ends directly.
                    EXPECT_GE(g.size(), 2u) << label << ": " << *g.begin() << " is joined to nothing";
                    EXPECT_FALSE(g.count(s.name + "∧") && g.count(s.name + "∨")) << label << ": the element's ends are shorted";
                }
            }
        }
    }
}

// The ◎ mark must draw exactly two printed ops, the end stubs, for every code except θ and μ. For
// those two, draw itself is checked to be empty, because picture would also hide ops of other
// kinds.
TEST(PairTemplates, OtherMarksDrawOnlyTheStubsOrNothing) {
    for (const std::string& code : kPairedCodes) {
        // Seven sizes cover the two three-terminal elements and up to five further members.
        NaturalElement s(code, std::vector<double>(7, 1.0), std::vector<double>(7, 1.0));
        std::vector<std::string> p = picture(s, "◎");
        if (code == "θ" || code == "μ") EXPECT_TRUE(s.draw("◎").empty()) << code << " draws nothing, not even its pen";
        else EXPECT_EQ(p.size(), 2u) << code << ": the two end stubs only";
    }
}

// Each case draws one code at the given sizes and lists op strings in picture's format that must
// appear (has) or must not appear (lacks).
TEST(PairTemplates, WorkedLayouts) {
    struct Case {
        std::string what, code, mark;
        std::vector<double> w, h;
        double height;  // the record's height in units when above the natural one, else 0
        std::vector<std::string> has, lacks;
    };
    // Seven one-unit entries, so every member box is 96x56.
    const std::vector<double> ones(7, 1.0);
    // Worked example for the first case: M1 spans x 0 to 96 and M2 spans x 96 to 192, so a line
    // from 48 to 144 at y 3 joins the horizontal middles of the two boxes.
    const Case cases[] = {
        {"no stubs: the outer leads are the element's ends; one line joins the third leads", "θ", "∧", ones, ones, 0,
         {"M1 0,3 96x56 lead 0 左", "M2 96,3 96x56 lead 0 左", "L 48,3 144,3"}, {}},
        {"X keeps its third lead at the bottom for the other end", "ι", "∨", ones, ones, 0, {"M1 120,0 96x56 lead 1 右"}, {}},
        {"X keeps its third lead at the bottom for the other end", "τ", "∨", ones, ones, 0, {"M1 216,0 96x56 lead 1 右"}, {}},
        {"a wide M3: the upper row keeps to the left inner vertical, a line fills the rest", "ρ", "∧", {1, 1, 4, 1},
         ones, 0, {"M1 48,7 96x56 lead 0 左", "L 432,35 336,35"}, {}},
        {"a wide M3 for the other end: the upper row keeps to the right", "ρ", "∨", {1, 1, 4, 1}, ones, 0,
         {"M1 336,7 96x56 lead 0 右", "L 48,35 144,35"}, {}},
        {"M3 not wider than the upper row: the filling line has length zero", "ρ", "∧", ones, ones, 0, {"L 336,35 336,35"}, {}},
        {"a wide M3: M4 starts after it, the line to its third lead passes above M3", "υ", "∧", {1, 1, 3, 1}, ones, 0,
         {"M4 336,63 96x56 lead 0 左", "L 240,35 384,35", "M3∧ 48,63 288x56 lead 0 "}, {}},
        {"a low bottom row: the rails and the empty cells' lines meet at its middle", "б", "∧", ones, {1, 2, 1, 1}, 0,
         {"L 24,56 24,140", "L 312,56 312,140", "L 24,140 120,140", "L 312,140 216,140"}, {}},
        {"a wide M4: a line from Y's right end to the right rail", "з", "∧", {1, 1, 1, 3, 1}, ones, 0, {"L 408,140 504,140"}, {}},
        {"a wide M4 for the other end: Y and the bridge against the left rail, a longer bridge line", "з", "∨",
         {1, 1, 1, 3, 1}, ones, 0, {"M5 24,112 96x56 lead 0 右", "M2∨ 120,56 96x56 lead 0 ", "L 360,84 216,84"},
         {"L 408,140 504,140"}},
        {"M4 narrower than the slot's members: the other end is the mirror", "з", "∨", ones, ones, 0,
         {"M5 24,112 96x56 lead 0 右", "M3∨ 312,0 96x56 lead 0 "}, {}},
        {"a wide M5: a filler between M1 and M4's slot", "к", "∧", {1, 1, 1, 1, 3, 1}, ones, 0, {"L 216,28 312,28"}, {}},
        {"a wide M5 for the other end: the filler follows M3 to the right rail", "к", "∨", {1, 1, 1, 1, 3, 1}, ones, 0,
         {"L 408,28 504,28", "M6 24,112 96x56 lead 0 右"}, {"L 216,28 312,28"}},
        {"a wide M5: a filler between M1 and M4's slot", "л", "∧", {1, 1, 1, 1, 3, 1, 1}, ones, 0, {"L 216,28 312,28"}, {}},
        {"a wide M5 for the other end: the filler follows M3 to the right rail", "л", "∨", {1, 1, 1, 1, 3, 1, 1}, ones,
         0, {"L 504,28 600,28"}, {}},
        {"a wide M4 keeps its own width: the bridge and Y start after it, the bridge line reaches them", "и", "∧",
         {1, 1, 1, 3, 1}, ones, 0, {"M4∧ 24,112 288x56 lead 0 ", "M2∧ 312,56 96x56 lead 0 ", "M5 408,112 96x56 lead 0 左",
                                    "L 168,84 312,84"}, {}},
        {"a wide M4 for the other end: the mirror, the bridge and Y against the left rail", "и", "∨", {1, 1, 1, 3, 1},
         ones, 0, {"M4∨ 216,112 288x56 lead 0 ", "M5 24,112 96x56 lead 0 右"}, {}},
        {"M4 as wide as M3 and M1 together, though narrower itself", "и", "∧", {1, 1, 1, 0.5, 1}, ones, 0,
         {"M4∧ 24,112 192x56 lead 0 "}, {}},
        {"a box higher than the arrangement: the bottom line follows the box's bottom", "м", "∧", ones, ones, 3,
         {"M1 24,63 96x56 lead 0 左", "L 120,140 216,140", "L 24,7 24,140"}, {}},
        {"a wide slot: a line closes the top row at the right rail", "х", "∧", {1, 3, 1, 1}, ones, 0, {"L 312,35 408,35"}, {}},
        {"a wide slot for the other end: a longer line to M1's third lead instead", "х", "∨", {1, 3, 1, 1}, ones, 0,
         {"L 216,35 360,35", "M1 312,63 96x56 lead 0 右"}, {"L 312,35 408,35"}},
        {"a wide slot: a line closes the top row at the right rail", "ш", "∧", {1, 1, 4, 1, 1}, ones, 0, {"L 408,35 600,35"}, {}},
        {"a wide slot: a line closes the top row at the right rail", "ю", "∧", {1, 1, 3, 1}, ones, 0, {"L 312,35 408,35"}, {}},
        {"a wide slot for the other end: a longer line to M1's third lead instead", "ю", "∨", {1, 1, 3, 1}, ones, 0,
         {"L 216,35 360,35"}, {"L 312,35 408,35"}},
        {"the middle row's middle at the box's middle counts high", "ф", "∧", ones, ones, 0, {"L 216,84 216,140", "D 216,84"},
         {"L 216,140 216,84"}},
        {"a tall upper member: the right rail rises only to the box's middle, the dot at the middle row", "ф", "∧", ones,
         {1, 1, 3, 1}, 0, {"L 216,252 216,140", "D 216,196", "D 24,140"}, {"D 216,140"}},
        {"a tall upper member for the other end: the left rail and dot move", "ф", "∨", ones, {1, 1, 3, 1}, 0,
         {"L 24,252 24,140", "D 24,196", "D 216,140"}, {}},
        {"a box higher than the arrangement: the left rail alone ends at the bottom row's middle", "т", "∧", ones, ones,
         4, {"L 24,28 24,140", "L 216,196 312,196"}, {}},
        {"M1 and M2 narrower than the upper member: a filler before M3's slot", "ч", "∧", {1, 1, 1, 3, 1}, ones, 0,
         {"L 216,140 312,140"}, {}},
        {"the same for the other end: M1 right after M3's slot, the filler after M2", "ч", "∨", {1, 1, 1, 3, 1}, ones, 0,
         {"M1 120,112 96x56 lead 0 右", "L 312,140 408,140"}, {}},
        {"M1 and M2 narrower than the upper member: a filler before M3's slot", "ы", "∧", {1, 1, 1, 3, 1, 1}, ones, 0,
         {"L 216,140 312,140"}, {}},
    };
    for (const Case& c : cases) {
        NaturalElement s(c.code, c.w, c.h, c.height);
        std::vector<std::string> p = picture(s, c.mark);
        std::string all;
        // The whole printed drawing is gathered once, so that each missing-op message shows
        // everything that was actually drawn.
        for (const std::string& item : p) all += "\n  " + item;
        for (const std::string& want : c.has)
            EXPECT_NE(std::find(p.begin(), p.end(), want), p.end()) << c.code << c.mark << " " << c.what << ": no " << want << all;
        // lacks catches an op that belongs only to the other mark's layout; e.g. the ∨ wide-M4
        // case of з must not keep the ∧ line "L 408,140 504,140".
        for (const std::string& unwanted : c.lacks)
            EXPECT_EQ(std::find(p.begin(), p.end(), unwanted), p.end()) << c.code << c.mark << " " << c.what << ": " << unwanted;
    }
}
