// Ends that name a terminal their part's kind lacks on the drawing's surface: the solver joins
// nothing there, so the diagram's nets leave them out as well. Each drawing is the smallest that
// showed the diagram drawing another circuit than the one solved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram/builder/source_nets.h"
#include "tests/common/part_builder.h"

namespace {

using TerminalLists = std::vector<std::vector<std::string>>;

struct CraftedEndCase {
    const char* name;
    Surface surface;
    std::vector<Component> parts;
    TerminalLists joins;  // area: the two ends of each wire; board: the terminals of each junction
    TerminalLists nets;   // what the diagram builds
};

NodeList crafted_nets(const CraftedEndCase& c) {
    std::vector<Wire> wires;
    std::vector<HandJunction> junctions;
    for (const std::vector<std::string>& ends : c.joins) {
        if (c.surface == Surface::Board)
            junctions.push_back(HandJunction{{static_cast<int>(junctions.size()), 0}, 0, {}, {}, ends});
        else
            wires.push_back(Wire{static_cast<int>(wires.size()) + 1, {}, 0, ends.at(0), ends.at(1)});
    }
    const std::vector<Annotation> notes;
    const std::vector<Arrow> arrows;
    return build_source_nets(DrawingView{c.surface, c.parts, wires, notes, arrows,
                                         c.surface == Surface::Board ? &junctions : nullptr});
}

}  // namespace

TEST(SourceNetEnds, AnEndItsKindLacksOnTheSurfaceJoinsNothing) {
    const Component supply = make_part("电源").id("电源1");
    const Component lamp = make_part("电灯").id("电灯1");
    const Component throw_switch = make_part("双掷").id("双掷开关1");
    const CraftedEndCase cases[] = {
        // The post has only "∧": through "∨" the supply's plus pole met the lamp, closing a loop
        // the solver leaves open.
        {"post's missing end",
         Surface::ExperimentArea,
         {supply, lamp, make_part("接线柱").id("接线柱1")},
         {{"电源1∧", "接线柱1∨"}, {"接线柱1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}},
         {{"电灯1∨", "电源1∨"}}},
        // "左∧" made the resistor a three-terminal element besides its two ends: drawn twice.
        {"resistor's side end",
         Surface::ExperimentArea,
         {supply, make_part("电阻").id("电阻1")},
         {{"电源1∧", "电阻1∧"}, {"电阻1∨", "电源1∨"}, {"电阻1左∧", "电源1∨"}},
         {{"电源1∧", "电阻1∧"}, {"电阻1∨", "电源1∨"}}},
        // The area's switch has its middle at "左∨" and no "右∧", which marked as the middle too
        // and shorted the supply through it.
        {"area switch's 右∧",
         Surface::ExperimentArea,
         {supply, throw_switch},
         {{"电源1∧", "双掷开关1左∨"}, {"双掷开关1右∧", "电源1∨"}},
         {{"电源1∧", "双掷开关1◎"}}},
        // The board's switch has its common terminal at "右∧" and no "左∨".
        {"board switch's 左∨",
         Surface::Board,
         {supply, throw_switch},
         {{"电源1∧", "双掷开关1右∧"}, {"双掷开关1左∨", "电源1∨"}},
         {{"电源1∧", "双掷开关1◎"}, {"电源1∨"}}},
        // The board's rheostat is the switch's three terminals, the area's four.
        {"board rheostat's 左∨",
         Surface::Board,
         {supply, make_part("变阻器").id("变阻器1")},
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1左∨", "电源1∨"}},
         {{"电源1∧", "变阻器1○"}, {"电源1∨"}}},
        {"board resistor's side end",
         Surface::Board,
         {supply, make_part("电阻").id("电阻1")},
         {{"电源1∧", "电阻1∧"}, {"电阻1∨", "电阻1右∨", "电源1∨"}},
         {{"电源1∧", "电阻1∧"}, {"电阻1∨", "电源1∨"}}},
    };
    for (const CraftedEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        TerminalLists nets;
        for (const Node& n : crafted_nets(c)) nets.push_back(n.terminals);
        EXPECT_EQ(nets, c.nets);
    }
}
