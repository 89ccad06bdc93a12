// A move of a dragged symbol, note or arrow, or of an arrow being drawn, redraws only the moving
// item over the kept still board; every frame must be the one a full redraw of the same state
// draws, on the visible canvas (selection frame included) and in the hidden picture.
#include <functional>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "handboard/board_menus.h"
#include "handboard/board_redraw.h"
#include "handboard/board_tools.h"

namespace {

// Resistor and lamp wired in a row, a wire from the lamp back round onto that wire (a junction
// dot at (7, 4)), a meter, an arrow and a note; the select tool chosen.
void draw_board(BoardTest& t) {
    t.place("电阻", 4, 4);  // terminals (3, 4) and (5, 4)
    t.place("电灯", 10, 4);
    t.place("流表双", 16, 11);
    t.choose_tool("导线");
    for (const QPoint p : {BoardTest::at(5, 4), BoardTest::at(9, 4), BoardTest::at(11, 4), BoardTest::at(11, 8),
                           BoardTest::at(7, 8), BoardTest::at(7, 4)})
        t.click(p);
    t.choose_tool("箭头");
    t.drag(QPoint(420, 300), QPoint(480, 260));
    t.choose_tool("注释");
    t.click(QPoint(150, 330));
    board_control<QPlainTextEdit>(ctl::board::手绘注释编辑框)->setPlainText(QStringLiteral("串联电路"));
    t.right_click();
    t.choose_tool("");
}

int differing_pixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) n += x.pixel(col, row) != y.pixel(col, row) ? 1 : 0;
    return n;
}

// What the board shows now against what a full redraw of the same state shows.
void expect_as_full_redraw(BoardTest& t, const std::string& when) {
    QApplication::processEvents();
    const QImage shown = t.front()->grab().toImage(), picture = hand_back_canvas().image();
    redraw_hand_board();
    QApplication::processEvents();
    EXPECT_EQ(differing_pixels(shown, t.front()->grab().toImage()), 0) << when << ": shown";
    EXPECT_EQ(differing_pixels(picture, hand_back_canvas().image()), 0) << when << ": picture";
}

struct DragCase {
    const char* what;
    std::string tool;
    std::function<QPoint()> from;
    std::vector<QPoint> path;
    // A change to the board after the first move, before the second (none when empty).
    std::function<void(BoardTest&)> midway;
};

QPoint note_centre() {
    const Annotation& n = model().hand_annotations.at(0);
    return QRect(board().grid_left + n.x, board().grid_top + n.y, n.width, n.height).center();
}

bool moves_an_item() {
    const BoardGesture& g = board().gesture;
    return std::holds_alternative<gesture::SymbolDrag>(g) || std::holds_alternative<gesture::NoteDrag>(g) ||
           std::holds_alternative<gesture::ArrowMove>(g) || std::holds_alternative<gesture::ArrowDrawing>(g);
}

TEST_F(BoardTest, EveryFrameOfADragIsWhatAFullRedrawDraws) {
    const auto resistor = [] { return at(4, 4) + QPoint(3, 3); };
    // Over the lamp, the junction dot, the note and the arrow, ending on empty cells.
    const std::vector<QPoint> across = {resistor() + QPoint(1, 1), at(10, 4), at(7, 4) + QPoint(0, 5),
                                        QPoint(160, 335), QPoint(450, 280), at(8, 11) + QPoint(2, 2)};
    const DragCase cases[] = {
        {"symbol", "", resistor, across, {}},
        {"symbol, names hidden midway", "", resistor, across, [](BoardTest&) { set_hand_flag(HandFlag::ShowNames, 0); }},
        {"symbol, the meter's polarity hidden midway", "", resistor, across,
         [](BoardTest&) { set_hand_flag(HandFlag::ShowPolarity, 0); }},
        {"symbol, window resized midway", "", resistor, across,
         [](BoardTest& t) {
             t.window()->resize(1000, 720);
             QApplication::processEvents();
         }},
        {"note", "", note_centre, {at(4, 8), at(4, 4), at(10, 4) + QPoint(5, 5), QPoint(450, 290)}, {}},
        {"arrow", "", [] { return QPoint(450, 280); }, {QPoint(449, 279), at(4, 4), QPoint(160, 335), QPoint(300, 120)}, {}},
        {"arrow being drawn", "箭头", [] { return QPoint(300, 200); },
         {QPoint(340, 230), at(4, 4), QPoint(160, 335), at(10, 4)}, {}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.what);
        window()->resize(842, 621);
        QApplication::processEvents();
        restore_hand_flag_defaults();
        reset_hand_board();
        draw_board(*this);
        choose_tool(c.tool);
        QTest::mousePress(front(), Qt::LeftButton, {}, c.from());
        for (size_t k = 0; k < c.path.size(); ++k) {
            if (k == 1 && c.midway) c.midway(*this);
            QTest::mouseMove(front(), c.path[k]);
            ASSERT_TRUE(moves_an_item()) << "move " << k + 1;
            expect_as_full_redraw(*this, "move " + std::to_string(k + 1));
        }
        QTest::mouseRelease(front(), Qt::LeftButton, {}, c.path.back());
        expect_as_full_redraw(*this, "after the release");
    }
    restore_hand_flag_defaults();
}

}  // namespace
