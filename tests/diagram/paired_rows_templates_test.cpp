// The paired codes whose members stand in rows beside, above and below the two three-terminal
// elements: which leads each joins, where their rails and dots go when a row's middle sits at the
// box centre, their filler lines, and how their member boxes share the box.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "diagram/templates/draw_element.h"
#include "diagram/templates/template_registry.h"
#include "model/names/terminal_name.h"
#include "template_checks.h"
#include "template_scene.h"

namespace {

// Checks the templates of the codes in kRowCodes through Element, which wraps one code's template
// around members of code "?". For those members only their boxes are drawn. Element computes the
// natural size from the template's expressions and keeps a small element table. It draws through
// draw_diagram_element at (0, 0), at 96 by 56 pixels per unit. joins_named turns a text list of
// joined leads into the same sets of lead names that joined_leads returns. The tests compare
// joins, the drawing for another mark, rails and dots when the middle row sits at the centre,
// filler lines, the ㄑ orientation swap, and box layout at random sizes.
const char* const kRowCodes[] = {"ㄅ", "ㄉ", "ˇ", "ˋ", "ㄓ", "ˊ", "˙", "ㄚ", "ㄞ", "ㄢ", "ㄦ", "ㄆ", "ㄊ", "ㄍ",
                                 "ㄐ", "ㄔ", "ㄗ", "ㄧ", "ㄛ", "ㄣ", "ㄇ", "ㄑ", "ㄕ", "ㄠ", "ㄘ", "ㄨ", "ㄌ"};

// One element of a code with stand-in members (a code without a template: only their boxes show),
// drawn at its natural size at (0, 0).
struct Element {
    // Stays null when the code has no template; the constructor then returns early with no members
    // and a size of zero, which the tests catch with ASSERT_NE(e.t, nullptr).
    const TableTemplate* t = nullptr;
    // The table opens with one fixed entry. Members take the suffixes 2 to member_count+1 and the
    // element takes member_count+2, so no two table names are the same.
    std::vector<VirtualComponent> table = {{"拟电源1", "?", {}, {}, 0, 1, 1}};
    std::vector<std::string> members;
    std::string name;
    // The natural width and height in units, evaluated from the template.
    double wu = 0, hu = 0;

    Element(const std::string& code, std::vector<double> w, std::vector<double> h,
            std::vector<std::string> orientations = {"左", "左"}) {
        t = diagram_template_table().find(code);
        if (!t) return;
        // Missing sizes default to one unit and extra ones are dropped, so {} means all members
        // are one unit and the seven-entry vectors of the random test fit any code.
        w.resize(t->member_count, 1.0);
        h.resize(t->member_count, 1.0);
        // Holds every slot below tslot::first_let, zero-filled so that an unset slot reads 0;
        // member k (1-based) writes its width to tslot::w(k) and its height to tslot::h(k).
        std::vector<double> env(static_cast<size_t>(tslot::first_let), 0.0);
        for (int k = 0; k < t->member_count; ++k) {
            std::string n = "拟组件" + std::to_string(k + 2);
            table.push_back({n, "?", {}, {}, 0, w[k], h[k]});
            // The mark on a member's name is its l lead: ○ for a three-terminal member, ∧ for a
            // two-terminal one. box strips it, and joins_named uses the same marks.
            members.push_back(n + (t->three_terminal[k] ? "○" : "∧"));
            env[tslot::w(k + 1)] = w[k];
            env[tslot::h(k + 1)] = h[k];
        }
        wu = eval_template_expr(*t->natural_width, env.data());
        hu = eval_template_expr(*t->natural_height, env.data());
        name = "拟组件" + std::to_string(t->member_count + 2);
        // The element's own record goes last, with its code, members, orientations and natural
        // size, and draw looks it up by name.
        table.push_back({name, code, members, std::move(orientations), 0, wu, hu});
    }
    // Units become pixels at 96 across and 56 down; e.g. a width of 432 means 4.5 units, and a
    // height of 168 means 3 units.
    double W() const { return wu * 96; }
    double H() const { return hu * 56; }
    DiagramOps draw(const std::string& mark) const {
        DiagramDrawInputs in;
        in.element_table = &table;
        DiagramOps ops;
        draw_diagram_element(ops, in, name + mark, 0, 0, W(), H());
        return ops;
    }
    // The box of member k (1-based) in a drawing.
    const DiagramOp* box(const DiagramOps& ops, int k) const {
        // Compares names with their marks stripped, so a box matches whichever lead mark its op
        // carries. Returns the first Member op that matches, or null when none does.
        std::string el = strip_terminal_mark(members[k - 1]);
        for (const DiagramOp& op : ops)
            if (op.kind == DiagramOpKind::Member && strip_terminal_mark(op.terminal) == el) return &op;
        return nullptr;
    }
};

// "{M1:l, M4:t, left end}, {M1:r, …}" as the lead names the drawing of e by "∧" joins.
std::set<std::set<std::string>> joins_named(const Element& e, const std::string& text) {
    std::set<std::set<std::string>> out;
    std::set<std::string> group;
    std::string word;
    // Trims leading spaces and "{" and trailing spaces, "}" and ".", then adds one lead to group.
    // "left end" becomes the element name plus ∧ and "right end" the name plus ∨. "Mk:s" becomes
    // member k's name with the mark for side s.
    auto take = [&] {
        size_t a = word.find_first_not_of(" {"), b = word.find_last_not_of(" }.");
        // A word of only spaces or braces trims to empty and is skipped; this is what happens to
        // the blank after each "}," pair.
        word = a == std::string::npos ? "" : word.substr(a, b - a + 1);
        if (word == "left end") group.insert(e.name + "∧");
        else if (word == "right end") group.insert(e.name + "∨");
        else if (!word.empty()) {
            // Reads the number between "M" and ":", so "M12:l" gives member 12.
            int k = std::stoi(word.substr(1, word.find(':') - 1));
            char side = word.back();
            std::string el = strip_terminal_mark(e.members[k - 1]);
            // A three-terminal member maps l to ○, r to ● and any other side, in practice t, to ◎.
            // A two-terminal member maps l to ∧ and any other side to ∨.
            if (e.t->three_terminal[k - 1]) group.insert(el + (side == 'l' ? "○" : side == 'r' ? "●" : "◎"));
            else group.insert(el + (side == 'l' ? "∧" : "∨"));
        }
        word.clear();
    };
    // A comma or a closing brace ends a word, and a closing brace also closes the group; text
    // after the last "}" is never added.
    for (char c : text) {
        if (c == ',' || c == '}') take();
        else word += c;
        if (c == '}') {
            out.insert(group);
            group.clear();
        }
    }
    return out;
}

}  // namespace

// One expected set of joins per code serves both marks and all three size sets. Drawing by ∨, or
// at uneven sizes, may move members but must join the same leads.
TEST(PairedRowTemplates, EachCodeJoinsItsDesignedLeads) {
    struct Case { const char* code; const char* joins; };
    const Case cases[] = {
        {"ㄅ", "{M1:l, M4:t, left end}, {M1:r, M3:r, right end}, {M1:t, M2:l}, {M2:r, M4:l}, {M3:l, M4:r}"},
        {"ㄉ", "{M1:l, M3:r}, {M1:r, M4:l}, {M1:t, M2:l}, {M2:r, M5:l}, {M3:l, M5:t, left end}, {M4:r, M5:r, right end}"},
        {"ˇ", "{M1:l, M3:r}, {M1:r, M5:r, right end}, {M1:t, M2:l}, {M2:r, M5:l}, {M3:l, M4:l, left end}, {M4:r, M5:t}"},
        {"ˋ", "{M1:l, M3:r}, {M1:r, M4:r, right end}, {M1:t, M2:l}, {M2:r, M5:l}, {M3:l, M5:t, left end}, {M4:l, M5:r}"},
        {"ㄓ", "{M1:l, M4:l, left end}, {M1:r, M3:l}, {M1:t, M2:l}, {M2:r, M5:l}, {M3:r, M5:r, right end}, {M4:r, M5:t}"},
        {"ˊ", "{M1:l, M5:t, left end}, {M1:r, M3:l}, {M1:t, M2:l}, {M2:r, M5:l}, {M3:r, M4:r, right end}, {M4:l, M5:r}"},
        {"˙", "{M1:l, M3:l, left end}, {M1:r, M4:r, right end}, {M1:t, M2:l}, {M2:r, M5:l}, {M3:r, M5:t}, {M4:l, M5:r}"},
        {"ㄚ", "{M1:l, M3:r}, {M1:r, M4:l}, {M1:t, M2:l}, {M2:r, M6:l}, {M3:l, M5:l, left end}, {M4:r, M6:r, right end}, "
               "{M5:r, M6:t}"},
        {"ㄞ", "{M1:l, M3:r}, {M1:r, M4:l}, {M1:t, M2:l}, {M2:r, M6:l}, {M3:l, M6:t, left end}, {M4:r, M5:r, right end}, "
               "{M5:l, M6:r}"},
        {"ㄢ", "{M1:l, M3:r}, {M1:r, M5:r, right end}, {M1:t, M2:l}, {M2:r, M6:l}, {M3:l, M4:l, left end}, {M4:r, M6:t}, "
               "{M5:l, M6:r}"},
        {"ㄦ", "{M1:l, M4:l, left end}, {M1:r, M3:l}, {M1:t, M2:l}, {M2:r, M6:l}, {M3:r, M5:r, right end}, {M4:r, M6:t}, "
               "{M5:l, M6:r}"},
        {"ㄆ", "{M1:l, M3:r}, {M1:r, M4:l}, {M1:t, M2:l}, {M2:r, M7:l}, {M3:l, M5:l, left end}, {M4:r, M6:r, right end}, "
               "{M5:r, M7:t}, {M6:l, M7:r}"},
        {"ㄊ", "{M1:l, M2:t, left end}, {M1:r, M2:l}, {M1:t, M2:r, right end}"},
        {"ㄍ", "{M1:l, M2:r}, {M1:r, M3:l}, {M1:t, M3:r, right end}, {M2:l, M3:t, left end}"},
        {"ㄐ", "{M1:l, M3:t, left end}, {M1:r, M3:l}, {M1:t, M2:l}, {M2:r, M3:r, right end}"},
        {"ㄔ", "{M1:l, M2:r}, {M1:r, M4:l}, {M1:t, M3:l}, {M2:l, M4:t, left end}, {M3:r, M4:r, right end}"},
        {"ㄗ", "{M1:l, M2:r}, {M1:r, M4:l}, {M1:t, M4:r, right end}, {M2:l, M3:l, left end}, {M3:r, M4:t}"},
        {"ㄧ", "{M1:l, M2:r}, {M1:r, M4:l}, {M1:t, M3:r, right end}, {M2:l, M4:t, left end}, {M3:l, M4:r}"},
        {"ㄛ", "{M1:l, M3:l, left end}, {M1:r, M4:l}, {M1:t, M2:l}, {M2:r, M4:r, right end}, {M3:r, M4:t}"},
        {"ㄣ", "{M1:l, M2:r}, {M1:r, M5:l}, {M1:t, M3:l}, {M2:l, M4:l, left end}, {M3:r, M5:r, right end}, {M4:r, M5:t}"},
        {"ㄇ", "{M1:l, M2:r}, {M1:r, M5:l}, {M1:t, M3:l}, {M2:l, M5:t, left end}, {M3:r, M4:r, right end}, {M4:l, M5:r}"},
        {"ㄑ", "{left end, M1:t, M3:l}, {right end, M1:r, M3:t}, {M1:l, M2:r}, {M2:l, M3:r}"},
        {"ㄕ", "{left end, M3:l, M4:t}, {right end, M1:t, M4:r}, {M1:l, M3:r}, {M1:r, M2:l}, {M2:r, M4:l}"},
        {"ㄠ", "{left end, M3:l, M5:t}, {right end, M1:t, M4:r}, {M1:l, M3:r}, {M1:r, M2:l}, {M2:r, M5:l}, {M4:l, M5:r}"},
        {"ㄘ", "{left end, M1:l, M4:t}, {right end, M3:r, M4:r}, {M1:r, M2:l}, {M1:t, M3:l}, {M2:r, M4:l}"},
        {"ㄨ", "{left end, M3:l, M5:t}, {right end, M4:r, M5:r}, {M1:l, M3:r}, {M1:r, M2:l}, {M1:t, M4:l}, {M2:r, M5:l}"},
        {"ㄌ", "{left end, M3:l, M6:t}, {right end, M4:r, M5:r}, {M1:l, M3:r}, {M1:r, M2:l}, {M1:t, M4:l}, {M2:r, M6:l}, "
               "{M5:l, M6:r}"},
    };
    // All members one unit; then uneven sizes that make every row, column and filler differ.
    const std::vector<std::vector<double>> widths = {{}, {1, 2, 1.5, 3.25, 1, 2, 1.5}, {2, 1, 4, 1, 1.5, 1, 1}};
    // Size set 0 is empty, so every member is one unit; sets 1 and 2 give uneven sizes, and codes
    // with fewer members use only their first entries.
    const std::vector<std::vector<double>> heights = {{}, {2, 1, 1, 1.5, 3.25, 1, 2}, {1, 3.25, 1, 2, 1, 1.5, 1}};
    for (const Case& c : cases)
        for (size_t s = 0; s < widths.size(); ++s) {
            Element e(c.code, widths[s], heights[s]);
            ASSERT_NE(e.t, nullptr) << c.code;
            std::set<std::set<std::string>> expected = joins_named(e, c.joins);
            for (const char* mark : {"∧", "∨"}) {
                // A record of the drawn element, by which joined_leads names the element's end
                // leads and its members' leads.
                DrawnElement d{e.name, "two", mark, 0, "", 0, 0, e.W(), e.H(), {}, e.members};
                DiagramOps ops = e.draw(mark);
                // The sets are compared through describe_joins, so a mismatch prints both sides as
                // readable text.
                EXPECT_EQ(describe_joins(joined_leads(d, ops)), describe_joins(expected)) << c.code << " " << mark << " sizes #" << s;
                for (const std::string& p : hanging_line_ends(ops, e.W(), e.H())) ADD_FAILURE() << c.code << mark << ": " << p;
            }
        }
}

TEST(PairedRowTemplates, AnotherMarkDrawsTheTwoStubsOnly) {
    for (const char* code : kRowCodes) {
        Element e(code, {}, {});
        ASSERT_NE(e.t, nullptr) << code;
        DiagramOps ops = e.draw("◎");
        int W = int(e.W()), mid = int(e.H() / 2);
        EXPECT_EQ(of_kind(ops, DiagramOpKind::Line),
                  (std::vector<std::string>{"line 0," + std::to_string(mid) + " 24," + std::to_string(mid),
                                            "line " + std::to_string(W) + "," + std::to_string(mid) + " " +
                                                std::to_string(W - 24) + "," + std::to_string(mid)}))
            << code;
        EXPECT_TRUE(of_kind(ops, DiagramOpKind::Member).empty()) << code;
        EXPECT_TRUE(of_kind(ops, DiagramOpKind::Dot).empty()) << code;
    }
}

// With one-unit members the middle row's centre is the box centre (y + H/2 = 84 of 168).
TEST(PairedRowTemplates, MiddleRowAtTheCentreKeepsTheDotAtTheStub) {
    // The rail beside the middle row runs from that row's centre down to the bottom row's centre.
    struct Rail { const char* code; int width; };
    for (const Rail& c : {Rail{"ˇ", 432}, Rail{"ㄓ", 336}, Rail{"˙", 432}, Rail{"ㄚ", 432}, Rail{"ㄢ", 528},
                          Rail{"ㄦ", 432}, Rail{"ㄆ", 528}}) {
        Element e(c.code, {}, {});
        ASSERT_EQ(int(e.W()), c.width) << c.code;
        ASSERT_EQ(int(e.H()), 168) << c.code;
        // Drawing by ∧ checks the right rail at W - 24 and drawing by ∨ checks the left rail at
        // 24. The row middles are at 28, 84 and 140 of 168; e.g. ˇ by ∧ needs a line from 408,84
        // to 408,140 and a dot at 408,84.
        const int rail[2] = {c.width - 24, 24};
        for (int end = 0; end < 2; ++end) {
            DiagramOps ops = e.draw(end ? "∨" : "∧");
            std::string x = std::to_string(rail[end]);
            EXPECT_TRUE(has(of_kind(ops, DiagramOpKind::Line), "line " + x + ",84 " + x + ",140")) << c.code << end;
            EXPECT_TRUE(has(of_kind(ops, DiagramOpKind::Dot), "dot " + x + ",84")) << c.code << end;
        }
    }
    // Third lead below: the left rail runs from the top member's centre to the middle row's centre,
    // the right one from the bottom member's centre up to the stub.
    for (const Rail& c : {Rail{"ㄛ", 240}, Rail{"ㄣ", 336}}) {
        Element e(c.code, {}, {});
        ASSERT_EQ(int(e.W()), c.width) << c.code;
        for (int end = 0; end < 2; ++end) {
            DiagramOps ops = e.draw(end ? "∨" : "∧");
            // For ㄛ (width 240) drawn by ∧, the top rail is at x 24, running from 28 to 84, and
            // the bottom rail at x 216, running from 140 to 84. Drawing by ∨ swaps the two x
            // values.
            std::string top = std::to_string(end ? c.width - 24 : 24), bottom = std::to_string(end ? 24 : c.width - 24);
            auto lines = of_kind(ops, DiagramOpKind::Line), dots = of_kind(ops, DiagramOpKind::Dot);
            EXPECT_TRUE(has(lines, "line " + top + ",28 " + top + ",84")) << c.code << end;
            EXPECT_TRUE(has(lines, "line " + bottom + ",140 " + bottom + ",84")) << c.code << end;
            EXPECT_TRUE(has(dots, "dot " + top + ",84") && has(dots, "dot " + bottom + ",84")) << c.code << end;
        }
    }
}

// A row narrower than the member or column beside it is closed by a filler line at the row's
// centre; with a row exactly as wide there is none.
TEST(PairedRowTemplates, FillerLinesCloseNarrowRows) {
    // Members are numbered from 1, so 0 can mark "no filler" and -1 can stand for the rail.
    constexpr int kRail = -1, kNone = 0;
    struct Case {
        const char* code;
        const char* mark;
        std::vector<double> narrow, flush;  // member widths: the row narrower, the row as wide
        int from;                           // the member whose right lead starts the filler (kNone: no filler)
        int to;                             // the member whose left lead ends it, or kRail
    };
    const Case cases[] = {
        {"ㄉ", "∧", {1, 1, 1, 3, 1}, {1, 1, 1, 2, 1}, 5, kRail},
        {"ㄉ", "∨", {1, 1, 1, 3, 1}, {1, 1, 1, 2, 1}, kNone, 0},
        {"ˊ", "∧", {1, 1, 4, 1, 1}, {1, 1, 3, 1, 1}, 4, kRail},
        {"ˊ", "∨", {1, 1, 4, 1, 1}, {1, 1, 3, 1, 1}, kNone, 0},
        {"ㄞ", "∧", {1, 1, 1, 4, 1, 1}, {1, 1, 1, 3, 1, 1}, 5, kRail},
        {"ㄞ", "∨", {1, 1, 1, 4, 1, 1}, {1, 1, 1, 3, 1, 1}, kNone, 0},
        {"ˇ", "∧", {1, 1, 1, 3, 1}, {1, 1, 1, 2, 1}, kNone, 0},
        {"ˇ", "∨", {1, 1, 1, 3, 1}, {1, 1, 1, 2, 1}, 3, kRail},
        {"ㄢ", "∨", {1, 1, 1, 3, 1, 1}, {1, 1, 1, 2, 1, 1}, 3, kRail},
        {"ㄓ", "∧", {1, 1, 3, 1, 1}, {1, 1, 2, 1, 1}, 5, kRail},
        {"ㄓ", "∨", {1, 1, 3, 1, 1}, {1, 1, 2, 1, 1}, kNone, 0},
        {"ㄦ", "∧", {1, 1, 4, 1, 1, 1}, {1, 1, 3, 1, 1, 1}, 5, kRail},
        {"ㄦ", "∨", {1, 1, 4, 1, 1, 1}, {1, 1, 3, 1, 1, 1}, kNone, 0},
        // Bottom row under the top member, then the middle row over the bottom member.
        {"ㄚ", "∧", {1, 1, 1, 1, 3, 1}, {1, 1, 1, 1, 2, 1}, 1, 4},
        {"ㄚ", "∨", {1, 1, 1, 1, 3, 1}, {1, 1, 1, 1, 2, 1}, 3, kRail},
        {"ㄚ", "∧", {1, 1, 1, 3, 1, 1}, {1, 1, 1, 2, 1, 1}, 6, kRail},
        {"ㄚ", "∨", {1, 1, 1, 3, 1, 1}, {1, 1, 1, 2, 1, 1}, kNone, 0},
        {"ㄆ", "∧", {1, 1, 1, 1, 3, 1, 1}, {1, 1, 1, 1, 2, 1, 1}, 1, 4},
        {"ㄆ", "∨", {1, 1, 1, 1, 3, 1, 1}, {1, 1, 1, 1, 2, 1, 1}, 3, kRail},
        {"ㄆ", "∧", {1, 1, 1, 4, 1, 1, 1}, {1, 1, 1, 3, 1, 1, 1}, 6, kRail},
        {"ㄆ", "∨", {1, 1, 1, 4, 1, 1, 1}, {1, 1, 1, 3, 1, 1, 1}, kNone, 0},
        {"ㄗ", "∧", {1, 1, 3, 1}, {1, 1, 2, 1}, 1, 4},
        {"ㄗ", "∨", {1, 1, 3, 1}, {1, 1, 2, 1}, 2, kRail},
        {"ㄣ", "∧", {1, 1, 1, 3, 1}, {1, 1, 1, 2, 1}, 1, 5},
        {"ㄣ", "∨", {1, 1, 1, 3, 1}, {1, 1, 1, 2, 1}, 2, kRail},
        {"ㄇ", "∧", {1, 1, 3, 1, 1}, {1, 1, 2, 1, 1}, 4, kRail},
        {"ㄇ", "∨", {1, 1, 3, 1, 1}, {1, 1, 2, 1, 1}, 5, 1},
        {"ㄘ", "∧", {1, 1, 3, 1}, {1, 1, 2, 1}, 4, kRail},
        {"ㄘ", "∨", {1, 1, 3, 1}, {1, 1, 2, 1}, 2, 1},
        {"ㄨ", "∧", {1, 1, 1, 3, 1}, {1, 1, 1, 2, 1}, 5, kRail},
        {"ㄨ", "∨", {1, 1, 1, 3, 1}, {1, 1, 1, 2, 1}, 2, 1},
        {"ㄌ", "∧", {1, 1, 1, 4, 1, 1}, {1, 1, 1, 3, 1, 1}, 5, kRail},
        {"ㄌ", "∨", {1, 1, 1, 4, 1, 1}, {1, 1, 1, 3, 1, 1}, 2, 1},
    };
    for (const Case& c : cases) {
        std::string label = std::string(c.code) + " " + c.mark;
        // The two drawings differ only in the listed widths; all heights default to one unit.
        Element narrow(c.code, c.narrow, {}), flush(c.code, c.flush, {});
        DiagramOps ops = narrow.draw(c.mark);
        // The difference is taken in size_t, so if the flush drawing ever had more lines it would
        // wrap to a huge value and fail the check below.
        size_t extra = of_kind(ops, DiagramOpKind::Line).size() - of_kind(flush.draw(c.mark), DiagramOpKind::Line).size();
        EXPECT_EQ(extra, c.from == kNone ? 0u : 1u) << label;
        if (c.from == kNone) continue;
        const DiagramOp* from = narrow.box(ops, c.from);
        ASSERT_NE(from, nullptr) << label;
        // The filler starts at the right edge of the from box, at that box's vertical middle.
        double fx = from->x1 + from->width, fy = from->y1 + from->height / 2;
        // It ends at the inner rail, W - 24, or at the left edge of the to box.
        double tx = c.to == kRail ? narrow.W() - 24 : narrow.box(ops, c.to)->x1;
        bool found = false;
        for (const DiagramOp& op : ops) {
            // Only horizontal lines within one pixel of fy are considered, and either end may come
            // first.
            if (op.kind != DiagramOpKind::Line || op.y1 != op.y2 || std::abs(op.y1 - fy) > 1) continue;
            double lo = std::min(op.x1, op.x2), hi = std::max(op.x1, op.x2);
            found = found || (std::abs(lo - fx) <= 1 && std::abs(hi - tx) <= 1);
        }
        EXPECT_TRUE(found) << label << ": no line from " << fx << "," << fy << " to x " << tx;
    }
}

// Tries all four pairs of orientations, so each box's flipped orientation must come from its own
// entry: the first orientation is checked on M1 and the second on M3.
TEST(PairedRowTemplates, ThreeTerminalPairWithTheSecondBelowTradesPlacesForTheOtherEnd) {
    // ∨: M3 on the right with its third lead at the top, M1 on the left with its lead below, each
    // with the flip of its own orientation.
    const char* sides[] = {"左", "右"};
    for (const char* o1 : sides)
        for (const char* o2 : sides) {
            Element e("ㄑ", {}, {}, {o1, o2});
            DiagramOps ops = e.draw("∨");
            const DiagramOp *x = e.box(ops, 1), *y = e.box(ops, 3);
            ASSERT_TRUE(x && y);
            // With one-unit members the box is 240 wide: M1 sits at the left rail (24) with lead
            // 1, and M3 at 216 with lead 0.
            EXPECT_EQ(x->x1, 24);
            EXPECT_EQ(y->x1, 216);
            EXPECT_EQ(x->value, 1);
            EXPECT_EQ(y->value, 0);
            EXPECT_EQ(x->orientation, std::string(o1) == "左" ? "右" : "左");
            EXPECT_EQ(y->orientation, std::string(o2) == "左" ? "右" : "左");
        }
}

TEST(PairedRowTemplates, AtAnySizeBoxesShareTheSpaceBetweenTheRailsAndNoLineHangs) {
    // A fixed seed, so any failing sample can be drawn again.
    std::mt19937 rng(119120125);
    const double steps[] = {1.0, 1.5, 2.0, 3.25, 6.5};
    std::uniform_int_distribution<int> pick(0, 4);
    for (const char* code : kRowCodes)
        for (int sample = 0; sample < 40; ++sample) {
            std::vector<double> w, h;
            // Seven sizes are always drawn; the constructor drops the entries a code does not use.
            for (int k = 0; k < 7; ++k) {
                w.push_back(steps[pick(rng)]);
                h.push_back(steps[pick(rng)]);
            }
            Element e(code, w, h);
            for (const char* mark : {"∧", "∨"}) {
                std::vector<const DiagramOp*> boxes;
                DiagramOps ops = e.draw(mark);
                for (const DiagramOp& op : ops)
                    if (op.kind == DiagramOpKind::Member) boxes.push_back(&op);
                for (const std::string& p : hanging_line_ends(ops, e.W(), e.H())) ADD_FAILURE() << code << mark << ": " << p;
                ASSERT_EQ(boxes.size(), size_t(e.t->member_count)) << code << mark;
                // W / wu is always 96, so the rails sit at 24 and W - 24 whatever the sizes; every
                // box must stay between them and inside 0 to H, with a one-pixel tolerance.
                double left = e.W() / e.wu / 4, right = e.W() - left;
                for (size_t i = 0; i < boxes.size(); ++i) {
                    const DiagramOp& a = *boxes[i];
                    EXPECT_TRUE(a.x1 >= left - 1 && a.x1 + a.width <= right + 1 && a.y1 >= 0 && a.y1 + a.height <= e.H() + 1)
                        << code << mark << " " << describe_diagram_op(a);
                    for (size_t j = 0; j < i; ++j) {
                        const DiagramOp& b = *boxes[j];
                        // Two boxes fail only if they overlap by more than one pixel both across
                        // and down; boxes that merely share an edge pass.
                        double ox = std::min(a.x1 + a.width, b.x1 + b.width) - std::max(a.x1, b.x1);
                        double oy = std::min(a.y1 + a.height, b.y1 + b.height) - std::max(a.y1, b.y1);
                        EXPECT_FALSE(ox > 1 && oy > 1) << code << mark << " overlap: " << describe_diagram_op(a) << " and "
                                                       << describe_diagram_op(b);
                    }
                }
                // Together the boxes reach both rails, and the top and the bottom of the box or a
                // margin of sy/8 there: the natural size is the size of the layout.
                double lo_x = e.W(), hi_x = 0, lo_y = e.H(), hi_y = 0, margin = e.H() / e.hu / 8;
                for (const DiagramOp* b : boxes) {
                    lo_x = std::min(lo_x, double(b->x1)), hi_x = std::max(hi_x, b->x1 + b->width);
                    lo_y = std::min(lo_y, double(b->y1)), hi_y = std::max(hi_y, b->y1 + b->height);
                }
                auto near = [](double a, double b) { return std::abs(a - b) <= 1; };
                // The outermost boxes must touch both rails, and the top and bottom within one
                // pixel, either directly or at the 7-pixel margin.
                EXPECT_TRUE(near(lo_x, left) && near(hi_x, right)) << code << mark << " boxes span " << lo_x << " to " << hi_x;
                EXPECT_TRUE(near(lo_y, 0) || near(lo_y, margin)) << code << mark << " top row at " << lo_y;
                EXPECT_TRUE(near(hi_y, e.H()) || near(hi_y, e.H() - margin)) << code << mark << " bottom at " << hi_y;
            }
            // Ends the whole test after the first failing sample, not just the current code, so
            // one broken template does not flood the log.
            if (HasFailure()) return;
        }
}
