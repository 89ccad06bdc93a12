// The leaf of the diagram drawing: leads, third lead, symbol and the junction markers of a real
// component, as operation lists.
#include <gtest/gtest.h>

#include "diagram/templates/draw_element.h"

namespace {

// Turns each operation into text with describe_diagram_op, so that a whole drawing compares as a
// list of strings and a mismatch shows readably.
std::vector<std::string> described(const DiagramOps& ops) {
    std::vector<std::string> out;
    for (const DiagramOp& op : ops) out.push_back(describe_diagram_op(op));
    return out;
}

// 12632256 is 0xC0C0C0; a junction marker is drawn in this grey pen and text colour at width 0.
const std::vector<std::string> kGreyOn = {"pen colour 12632256", "text colour 12632256", "pen width 0"};
// Back to black once a marker is done; each grey marker in the expected lists is wrapped in
// kGreyOn … kGreyOff.
const std::vector<std::string> kGreyOff = {"pen colour 0", "text colour 0"};

// Concatenates the pieces in order, building an expected list from leads, grey wrappers and marker
// lines.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Box 100, 50, 96 × 56: cx 148, cy 78; a marker a side sits W/8×3 = 36 from the centre.
std::vector<std::string> leaf(const std::string& terminal, const std::string& third = "", int lead = 0,
                              const std::string& orientation = "") {
    // The leads run from the box's left edge to 133 and from 163 onward at cy 78, leaving the
    // symbol's gap around cx 148. The third lead, if any, comes before the symbol.
    std::vector<std::string> out = {"pen colour 0", "pen width 0", "line 100,78 133,78", "line 163,78 197,78"};
    if (!third.empty()) out.push_back(third);
    out.push_back("symbol " + terminal + " 148,78 lead " + std::to_string(lead) + " " + orientation);
    return out;
}

// One drawing: the terminal to draw, the junction nodes, the marker style, the lead side, the
// orientation, the three-terminal cases, and the operations expected.
struct LeafCase {
    const char* what;
    std::string terminal;
    NodeList nodes;
    int style = 0;
    int lead = 0;
    std::string orientation;
    std::vector<ThreeTerminalCase> cases;
    std::vector<std::string> expected;
};

}  // namespace

TEST(DiagramLeaf, EdgeCases) {
    // Marker stubs sit at 148 − 36 = 112 and 148 + 36 = 184. A marker's text is the 1-based index
    // of its node in the list.
    const std::vector<std::string> left0 = {"line 112,78 112,68", "ellipse 110,65 115,70"};
    const std::vector<std::string> right0 = {"line 184,78 184,68", "ellipse 182,65 187,70"};
    const LeafCase cases[] = {
        {"entry end's node: marker on the left", "灯1∧", {{{"灯1∧", "电阻1∨"}}}, 0, 0, "", {},
         join({leaf("灯1∧"), kGreyOn, left0, {"text 110,53 1"}, kGreyOff})},
        {"entered by ∨, its ∨ node: marker on the left", "灯1∨", {{{"电阻1∨"}}, {{"灯1∨"}}}, 0, 0, "", {},
         join({leaf("灯1∨"), kGreyOn, left0, {"text 110,53 2"}, kGreyOff})},
        {"the other end's node: marker on the right", "灯1∧", {{{"灯1∨"}}}, 0, 0, "", {},
         join({leaf("灯1∧"), kGreyOn, right0, {"text 182,53 1"}, kGreyOff})},
        {"a node holding both ends: one marker, the first entry's", "灯1∧", {{{"灯1∨", "灯1∧"}}}, 0, 0, "", {},
         join({leaf("灯1∧"), kGreyOn, right0, {"text 182,53 1"}, kGreyOff})},
        {"style 1: black rings centred on the box edges", "灯1∧", {{{"灯1∧"}}, {{"灯1∨"}}}, 1, 0, "", {},
         join({leaf("灯1∧"), {"pen colour 0", "text colour 0", "pen width 0", "ellipse 98,76 103,81", "text 98,64 1"},
               {"pen colour 0", "text colour 0", "pen width 0", "ellipse 194,76 199,81", "text 194,64 2"}})},
        {"another style: no marker", "灯1∧", {{{"灯1∧"}}}, 2, 0, "", {}, leaf("灯1∧")},
        {"no table record, no case: a plain two-terminal leaf", "灯9∧", {}, 0, 0, "", {{"开关1", 0}}, leaf("灯9∧")},
        {"case 0: third lead at the top by default", "双掷1○", {}, 0, 0, "左", {{"双掷1", 0}},
         leaf("双掷1○", "line 148,50 148,68", 0, "左")},
        {"case 0 with side 1: third lead at the bottom", "双掷1○", {}, 0, 1, "左", {{"双掷1", 0}},
         leaf("双掷1○", "line 148,106 148,88", 1, "左")},
        {"another case: no third lead", "双掷1○", {}, 0, 1, "左", {{"双掷1", 2, 1}}, leaf("双掷1○", "", 1, "左")},
        {"◎ above for side 0; ○ below on the left for 左; ● above on the right", "双掷1○",
         {{{"双掷1◎"}}, {{"双掷1○"}}, {{"双掷1●"}}}, 1, 0, "左", {{"双掷1", 0}},
         join({leaf("双掷1○", "line 148,50 148,68", 0, "左"),
               kGreyOn, {"line 148,59 158,59", "ellipse 156,57 161,62", "text 163,59 1"}, kGreyOff,
               kGreyOn, {"line 112,78 112,88", "ellipse 110,91 115,86", "text 116,80 2"}, kGreyOff,
               kGreyOn, {"line 184,78 184,68", "ellipse 182,65 187,70", "text 188,62 3"}, kGreyOff})},
        {"◎ with side 2 gets none: the walk goes on to the node's next entry", "双掷1○",
         {{{"双掷1◎", "双掷1●"}}}, 0, 2, "右", {{"双掷1", 0}},
         join({leaf("双掷1○", "line 148,106 148,88", 2, "右"),
               kGreyOn, {"line 112,78 112,88", "ellipse 110,91 115,86", "text 116,80 1"}, kGreyOff})},
        {"○ or ● with no orientation gets none", "双掷1○", {{{"双掷1○", "双掷1●"}}}, 0, 0, "", {{"双掷1", 0}},
         leaf("双掷1○", "line 148,50 148,68", 0, "")},
    };
    // The inputs hold pointers to the case's nodes and cases, which live in the const array for
    // the whole loop.
    for (const LeafCase& c : cases) {
        DiagramDrawInputs in;
        in.junction_nodes = &c.nodes;
        in.marker_style = c.style;
        in.three_terminal_cases = &c.cases;
        DiagramOps ops;
        // The box is 100, 50, 96 × 56. Its top edge y 50 and bottom edge 106 are where the third
        // lead starts for side 0 and for side 1 or 2.
        draw_diagram_element(ops, in, c.terminal, 100, 50, 96.0, 56.0, c.lead, c.orientation);
        EXPECT_EQ(described(ops), c.expected) << c.what;
    }
}

// The record's code "?" has no drawing, so the call adds no operation at all.
TEST(DiagramLeaf, ElementOfACodeWithoutTemplateDrawsNothing) {
    std::vector<VirtualComponent> table = {{"拟电源1", "*", {}, {}, 0, 1, 1}, {"拟组件2", "?", {"灯1∧", "灯2∧"}, {}, 0, 2, 1}};
    NodeList nodes = {{{"灯1∧", "灯2∨"}}};
    DiagramDrawInputs in;
    in.element_table = &table;
    in.junction_nodes = &nodes;
    DiagramOps ops;
    draw_diagram_element(ops, in, "拟组件2∧", 0, 0, 192.0, 56.0);
    EXPECT_TRUE(ops.empty());
}

// The record lists its own terminal as its member. The test only asks that the call return with
// some operations drawn.
TEST(DiagramLeaf, SelfHoldingRecordEndsInsteadOfRecursingForEver) {
    std::vector<VirtualComponent> table = {{"拟组件1", "-", {"拟组件1∧"}, {}, 0, 1, 1}};
    DiagramDrawInputs in;
    in.element_table = &table;
    DiagramOps ops;
    draw_diagram_element(ops, in, "拟组件1∧", 0, 0, 96.0, 56.0);
    EXPECT_GT(ops.size(), 0u);
}

TEST(DiagramLeaf, ZeroSizedRecordDrawsHeldCoordinates) {
    // A record of width 0 makes the scale infinite; every coordinate stays a number.
    std::vector<VirtualComponent> table = {{"拟组件1", "|", {"灯1∧", "灯2∧"}, {}, 0, 0, 0}};
    DiagramDrawInputs in;
    in.element_table = &table;
    DiagramOps ops;
    draw_diagram_element(ops, in, "拟组件1∧", 0, 0, 96.0, 56.0);
    // 1e9 is a bound well below int overflow; an infinite scale left unchecked would push x1 past
    // it.
    for (const DiagramOp& op : ops) EXPECT_LE(std::abs(op.x1), 1000000000) << describe_diagram_op(op);
}
