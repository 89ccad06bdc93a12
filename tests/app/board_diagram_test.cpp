// A circuit drawn on the board with the mouse gives the same diagram as the same circuit built
// on the experiment area.
#include <QTest>
#include <algorithm>

#include "board_frame_fixture.h"
#include "diagram/builder/simplified_diagram.h"
#include "editor/new_component.h"
#include "handboard/board_controls.h"
#include "handboard/board_grid.h"
#include "handboard/board_state.h"
#include "handboard/board_window.h"
#include "platform/canvas_widget.h"

namespace {

// The board's front canvas takes every click at the pixel that grid_px and grid_py give for a
// column and row, so compute_hand_grid must have run for the current canvas size before the first
// click lands.
class BoardDiagramTest : public BoardFrameTest {
protected:
    CanvasWidget* front() { return board_control<CanvasWidget>(ctl::board::前绘画板); }
    void click(int col, int row) { QTest::mouseClick(front(), Qt::LeftButton, {}, QPoint(grid_px(col), grid_py(row))); }
    // One call makes one wire: the tool is set to "导线" and each listed point is clicked in turn,
    // so a call with four points draws one wire with two bends.
    void wire(std::initializer_list<std::pair<int, int>> points) {
        board().current_tool = "导线";
        for (auto [c, r] : points) click(c, r);
    }
    void place(const std::string& kind, int col, int row) {
        board().current_tool = kind;
        click(col, row);
    }
};

// Both surfaces are planned with the same second argument, 0, so any difference between the two
// plans comes from the circuits alone.
DiagramPlan plan_of(Surface source) { return plan_simplified_diagram(view_of(source), 0); }

// Parts are laid 150 px apart along y = 100, so that they do not overlap: the first goes to x =
// 100, the second to 250, the third to 400.
void add_part(const std::string& kind, int state) {
    ModelState& m = model();
    Component c;
    const int x = 100 + 150 * static_cast<int>(m.components.size());
    init_component_record(kind, m.components, Surface::ExperimentArea, 1, x, 100, c);
    c.state = state;
    m.components.push_back(c);
}

TEST_F(BoardDiagramTest, HandDrawnCircuitGivesTheDiagramOfTheSameCircuitOnTheArea) {
    // Supply, closed switch, and a lamp with a resistor beside it, drawn with the mouse.
    open_hand_board_window();
    // Pending events are run so that the board window has its final size before the canvas width
    // and height are read for the grid.
    QApplication::processEvents();
    compute_hand_grid(front()->canvas().width(), front()->canvas().height());
    place("电源", 4, 4);
    place("开关", 8, 4);
    place("电灯", 12, 4);
    place("电阻", 12, 8);
    wire({{5, 4}, {7, 4}});
    wire({{9, 4}, {11, 4}});
    wire({{11, 4}, {11, 8}});
    wire({{13, 4}, {13, 8}});
    // The return wire runs from the lamp's right column down to row 10, across to column 3 and up
    // to the supply's left side.
    wire({{13, 8}, {13, 10}, {3, 10}, {3, 4}});
    board().current_tool.clear();
    // With no tool, the click 2 px off the switch's grid point selects it, and the double click is
    // what must leave the switch closed; index 1 is the switch because it was placed second.
    const QPoint sw(grid_px(8) + 2, grid_py(4) + 2);
    QTest::mouseClick(front(), Qt::LeftButton, {}, sw);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(sw), front()->mapToGlobal(QPointF(sw)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(front(), &dbl);
    ASSERT_EQ(model().hand_components[1].state, 1) << "the switch is closed";

    add_part("电源", 0);
    add_part("开关", 1);
    add_part("电灯", 0);
    add_part("电阻", 0);
    // Every area wire gets the same two points and colour; the circuit is given only by each
    // wire's from and to terminals.
    auto w = [](const char* from, const char* to) { return Wire{0, {{0, 0}, {1, 1}}, 0xFF, from, to}; };
    // The lamp and the resistor are joined end to end at both sides, so they are in parallel, as
    // the board's wires at columns 11 and 13 join them.
    model().wires = {w("电源1∨", "开关1∧"), w("开关1∨", "电灯1∧"), w("电灯1∧", "电阻1∧"), w("电灯1∨", "电阻1∨"),
                     w("电阻1∨", "电源1∧")};

    const DiagramPlan hand = plan_of(Surface::Board);
    const DiagramPlan area = plan_of(Surface::ExperimentArea);
    ASSERT_EQ(hand.refusal, DiagramRefusal::None);
    ASSERT_EQ(area.refusal, DiagramRefusal::None);
    const auto elements = std::count_if(hand.sheet.steps.begin(), hand.sheet.steps.end(),
                                        [](const DiagramStep& s) { return s.kind == DiagramStep::Kind::Element; });
    EXPECT_GE(elements, 2) << "the supply and the block the rest reduces to are drawn";
    // The sheets must match step by step and in canvas size, not just in the number of drawn
    // elements.
    EXPECT_EQ(hand.sheet.steps, area.sheet.steps);
    EXPECT_EQ(hand.sheet.canvas_width, area.sheet.canvas_width);
    EXPECT_EQ(hand.sheet.canvas_height, area.sheet.canvas_height);
}

}  // namespace
