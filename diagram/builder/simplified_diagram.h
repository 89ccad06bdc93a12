#pragma once
// The diagram driver without a window: from a source's lists to the sheet to draw, or a refusal.
#include <vector>

#include "diagram/builder/diagram_sheet.h"
#include "diagram/graph/graph_types.h"
#include "model/drawing.h"

enum class DiagramRefusal {
    None,
    NoSupply,    // no component of kind "电源"
    TooComplex,  // the rules left more than the supply and one element
    TooLarge,    // more parts or a larger canvas than the bounds of diagram_bounds.h
};

struct DiagramPlan {
    DiagramRefusal refusal = DiagramRefusal::None;
    std::vector<Component> components;  // the copy the labels are read from
    std::vector<ThreeTerminalCase> three_terminal_cases;
    NodeList nets;      // after the three-terminal expansion, before any rule
    NodeList reduced;   // what the rules left
    std::vector<VirtualComponent> table;
    std::vector<FloatingBranch> floating;  // numbered 1, 2, … in this order
    NodeList junction_nodes;               // node k marks where floating branch k hung
    DiagramSheet sheet;
};

// The drawing of either surface: the experiment area's wires, or the board's wires and junctions.
DiagramPlan plan_simplified_diagram(const DrawingView& drawing, int power_direction, int unit_width = 96,
                                    int unit_height = 56);

// The texts of the refusals.
inline const char* const kNoSupplyMessage = "没有元件与电源相连，与电源相连的电路，程序才画出电路图。";
inline const char* const kNoSupplyTitle = "提示：";
inline const char* const kTooComplexMessage = "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。";
inline const char* const kTooComplexTitle = "提示";
inline const char* const kTooLargeMessage = "您设计的电路太大，画出的电路图超出了程序的绘图范围，请减少元件后再试。";
inline const char* const kTooLargeTitle = "提示";
