// Kinds a drawing holds one of: the component boxes of both surfaces place no second one, so the
// drawings they make read back, and a file holding a second supply opens as any damaged file does.
#include <QTest>
#include <algorithm>
#include <map>

#include "area_pointer.h"
#include "board_frame_fixture.h"
#include "handboard/board_grid.h"
#include "handboard/board_state.h"
#include "handboard/board_window.h"
#include "model/drawing_file.h"
#include "model/experiment_text.h"
#include "model/kinds.h"
#include "model/undo_snapshot.h"
#include "platform/canvas_widget.h"

namespace {

using namespace area_pointer;

const QString kDamaged = QStringLiteral("文件已损坏或不是本程序的文件，无法打开。");

size_t count_of(const std::vector<Component>& parts, const std::string& kind) {
    return static_cast<size_t>(std::count_if(parts.begin(), parts.end(), [&](const Component& c) { return c.kind == kind; }));
}

// Each kind the box of the area places, placed twice: the second of a one-only kind is refused
// with its message; every other kind comes twice.
TEST_F(BoardFrameTest, TheBoxesPlaceOneOfEachOneOnlyKindAndWhatTheyPlaceReadsBack) {
    const std::map<std::string, QString> area_limits = {
        {"电源", QStringLiteral("程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。")},
        {"温变电灯", QStringLiteral("程序目前只支持一个变阻电灯的实验。")},
        {"多用表", QStringLiteral("程序目前只支持一个多用表的实验。")},
        {"二极管", QStringLiteral("程序目前只支持一个二极管的实验。")},
    };
    for (const KindInfo& k : all_kinds()) {
        if (!(k.placed_on & kOnArea)) continue;
        SCOPED_TRACE(k.kind);
        scripted->shown.clear();
        place(k.kind, kAtX, kAtY);
        place(k.kind, kOtherX, kOtherY);
        const auto limit = area_limits.find(k.kind);
        if (limit == area_limits.end()) {
            EXPECT_EQ(count_of(model().components, k.kind), 2u);
            EXPECT_TRUE(scripted->shown.empty());
            continue;
        }
        EXPECT_EQ(count_of(model().components, k.kind), 1u);
        ASSERT_EQ(scripted->shown.size(), 1u);
        EXPECT_EQ(scripted->shown[0].text, limit->second);
    }
    EXPECT_TRUE(validate_circuit_text(serialise_circuit_text(Surface::ExperimentArea), Surface::ExperimentArea));

    open_hand_board_window();
    hand_board_window()->resize(1400, 1000);  // room for two of every kind
    QApplication::processEvents();
    auto* front = board_control<CanvasWidget>(ctl::board::前绘画板);
    compute_hand_grid(front->canvas().width(), front->canvas().height());
    // Pairs one above the other, three columns apart, row after row of the grid.
    int col = 2, row = 2;
    for (const KindInfo& k : all_kinds()) {
        if (!(k.placed_on & kOnBoard)) continue;
        SCOPED_TRACE(std::string("board ") + k.kind);
        if (col + 2 > board().grid_cols) col = 2, row += 7;
        ASSERT_LE(row + 5, board().grid_rows);
        scripted->shown.clear();
        for (int r : {row, row + 3}) {
            board().current_tool = k.kind;
            QTest::mouseClick(front, Qt::LeftButton, {}, QPoint(grid_px(col), grid_py(r)));
        }
        col += 3;
        const bool supply = std::string(k.kind) == "电源";
        EXPECT_EQ(count_of(model().hand_components, k.kind), supply ? 1u : 2u);
        ASSERT_EQ(scripted->shown.size(), supply ? 1u : 0u);
        if (supply) EXPECT_EQ(scripted->shown[0].text, QStringLiteral("手绘电路图目前只支持一个电源。"));
    }
    EXPECT_TRUE(validate_circuit_text(serialise_circuit_text(Surface::Board), Surface::Board));
}

// The file of the fault: "电源1" unwired, "电源2" lighting a lamp. Opening it says the file is
// damaged and keeps the drawing and its undo as they were.
TEST_F(FrameTest, AFileWithASecondSupplyOpensAsDamagedAndKeepsTheDrawing) {
    put_supply_and_lamp();
    const std::vector<Component> first = model().components;
    model().components.push_back(first[0]);
    model().components.back().id_name = "电源2";
    for (Wire& w : model().wires) {
        if (w.from_terminal.starts_with("电源1")) w.from_terminal.replace(0, std::string("电源1").size(), "电源2");
        if (w.to_terminal.starts_with("电源1")) w.to_terminal.replace(0, std::string("电源1").size(), "电源2");
    }
    const QString path = temp.filePath(QStringLiteral("两个电源.aie"));
    std::string message;
    ASSERT_TRUE(write_drawing_file(path.toStdString(), Surface::ExperimentArea, message)) << message;

    put_supply_and_lamp();
    push_undo_snapshot();
    const std::string before = serialise_circuit_text(Surface::ExperimentArea);
    const size_t undo_depth = model().undo_stack.size();
    const QString title = window->windowTitle();
    scripted->shown.clear();
    scripted->answers = {MsgAnswer::No};  // "不保存" to the unsaved changes
    scripted->files = {path};
    trigger_action("打开");
    ASSERT_FALSE(scripted->shown.empty());
    EXPECT_EQ(scripted->shown.back().kind, QStringLiteral("message"));
    EXPECT_EQ(scripted->shown.back().text, kDamaged);
    EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), before);
    EXPECT_EQ(model().undo_stack.size(), undo_depth);
    EXPECT_EQ(window->windowTitle(), title);
}

}  // namespace
