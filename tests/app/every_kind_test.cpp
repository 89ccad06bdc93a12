// Every kind the program can create, on the experiment area and on the board, made the way a
// pupil makes it, survives saving and opening byte for byte, an undo back to the state that
// holds it, and an undo of the step that made it followed by the same step again.
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <map>

#include "app/experiment_files.h"
#include "app/frame_state.h"
#include "area_pointer.h"
#include "frame_fixture.h"
#include "editor/new_component.h"
#include "handboard/board_controls.h"
#include "handboard/board_grid.h"
#include "handboard/board_hooks.h"
#include "handboard/board_menus.h"
#include "handboard/board_state.h"
#include "handboard/board_tools.h"
#include "handboard/board_window.h"
#include "model/drawing_file.h"
#include "model/experiment_text.h"
#include "model/kinds.h"
#include "panel/row_openers.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "tests/panel/dialog_driver.h"

namespace {

using namespace area_pointer;

// How a kind that no box places is made: from a placed kind, by a double click or by choosing
// an entry of the category dialog.
struct Conversion {
    const char* from;
    const char* dialog_entry;  // nullptr: a double click
};
const std::map<std::string, Conversion> kConversions = {
    {"流表单", {"流表双", nullptr}},
    {"压表单", {"压表双", "通用电压表"}},
};

// Converts the part made from the kind's source, which stands at kAtX, kAtY.
void redo_conversion(const KindInfo& k);

void make(const KindInfo& k) {
    if (k.placed_on & kOnArea) {
        place(k.kind, kAtX, kAtY);
        return;
    }
    const auto how = kConversions.find(k.kind);
    ASSERT_NE(how, kConversions.end()) << "no way to make " << k.kind;
    place(how->second.from, kAtX, kAtY);
    redo_conversion(k);
}

void redo_conversion(const KindInfo& k) {
    const auto how = kConversions.find(k.kind);
    ASSERT_NE(how, kConversions.end()) << "no way to make " << k.kind;
    select_tool();
    if (!how->second.dialog_entry) {
        double_click(kAtX, kAtY);
        return;
    }
    run_dialog(open_category_dialog, [&](ParamDialog& d) {
        d.handle_common_list_focused();
        d.common_list->setCurrentText(QString::fromUtf8(how->second.dialog_entry));
        d.ok_button->click();
    });
}

QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void undo() { control<QAction>(QStringLiteral("后退"))->trigger(); }

}  // namespace

TEST_F(FrameTest, EveryKindTheProgramMakesSavesReopensAndUndoes) {
    window->resize(1400, 1000);
    QApplication::processEvents();
    for (const KindInfo& k : all_kinds()) {
        if (!(k.made_on & kOnArea)) continue;
        SCOPED_TRACE(k.kind);
        new_experiment();
        const size_t before_step = model().undo_stack.size();
        make(k);
        ASSERT_EQ(model().components.size(), 1u);
        ASSERT_EQ(model().components.back().kind, k.kind);
        const std::string made = serialise_circuit_text(Surface::ExperimentArea);
        ASSERT_GT(model().undo_stack.size(), before_step);

        // The next part takes a number of its own, and undo comes back to the part as made.
        auto next_part_and_undo = [&] {
            place("电阻", kOtherX, kOtherY);
            ASSERT_EQ(model().components.size(), 2u);
            EXPECT_NE(model().components[1].id_name, model().components[0].id_name);
            undo();
            EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), made);
            EXPECT_FALSE(model().status_message.empty());
        };
        next_part_and_undo();

        // Undo past the step and do it again: the same part comes back under the same name.
        const Component as_made = model().components.at(0);
        undo();
        const bool undone = model().components.empty() || model().components[0].kind != k.kind;
        EXPECT_TRUE(undone);
        if (model().components.empty()) make(k);
        else if (undone) redo_conversion(k);
        ASSERT_EQ(model().components.size(), 1u);
        // The multimeter's needle starts at a random angle each time it is made.
        if (std::string(k.kind) == "多用表") model().components[0].emf_or_zero_angle = as_made.emf_or_zero_angle;
        EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), made);

        // Saved, a new experiment, opened again: the same text, and saving gives the same bytes.
        const QString path = temp.filePath(QStringLiteral("kind.aie"));
        scripted->files = {path};
        ASSERT_EQ(save_circuit_file(Surface::ExperimentArea), 1);
        const QByteArray saved = file_bytes(path);
        new_experiment();
        ASSERT_TRUE(load_experiment_file(path));
        EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), made);
        ASSERT_EQ(save_experiment(), 1);
        EXPECT_EQ(file_bytes(path), saved);
        next_part_and_undo();
    }
}

// Place a double-range ammeter, double-click it (it becomes single-range), place another part,
// press Ctrl+Z: the single-range ammeter is back, not an empty area.
TEST_F(FrameTest, UndoAfterAConvertedAmmeterKeepsIt) {
    window->resize(1400, 1000);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    place("流表双", kAtX, kAtY);
    select_tool();
    double_click(kAtX, kAtY);
    ASSERT_EQ(model().components.at(0).kind, "流表单");
    const std::string converted = serialise_circuit_text(Surface::ExperimentArea);
    place("电灯", kOtherX, kOtherY);
    ASSERT_EQ(model().components.size(), 2u);

    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(model().components.size(), 1u);
    EXPECT_EQ(model().components[0].kind, "流表单");
    EXPECT_EQ(model().components[0].id_name, "理想电流表1");
    EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), converted);
    EXPECT_FALSE(model().status_message.empty());

    // The next double-range ammeter does not repeat the converted meter's number.
    place("流表双", kOtherX, kOtherY);
    EXPECT_EQ(model().components.back().id_name, "理想电流表2");
}

// Each kind the board places, placed with the pointer: undo comes back to it, undoing the
// placement and placing again gives it back, and it is saved and opened again byte for byte.
TEST_F(FrameTest, EveryKindPlacedOnTheBoardUndoesSavesAndReopens) {
    open_hand_board_window();
    QWidget* board_window = hand_board_window();
    ASSERT_NE(board_window, nullptr);
    board_window->resize(850, 655);
    QApplication::processEvents();
    auto* front = board_control<CanvasWidget>(ctl::board::前绘画板);
    ASSERT_NE(front, nullptr);
    compute_hand_grid(front->canvas().width(), front->canvas().height());
    auto place_on_board = [&](const std::string& kind, int col, int row) {
        board().current_tool = kind;
        QTest::mouseClick(front, Qt::LeftButton, {}, QPoint(grid_px(col), grid_py(row)));
    };
    const QString path = temp.filePath(QStringLiteral("kind.aip"));
    for (const KindInfo& k : all_kinds()) {
        if (!(k.placed_on & kOnBoard)) continue;
        SCOPED_TRACE(k.kind);
        ModelState& m = model();
        reset_hand_board();
        m.hand_undo_stack.clear();
        place_on_board(k.kind, 8, 4);
        ASSERT_EQ(m.hand_components.size(), 1u);
        const std::string made = serialise_circuit_text(Surface::Board);

        place_on_board(std::string(k.kind) == "电阻" ? "电灯" : "电阻", 14, 8);
        ASSERT_EQ(m.hand_components.size(), 2u);
        run_hand_command(HandCommand::Undo);
        EXPECT_EQ(serialise_circuit_text(Surface::Board), made);
        run_hand_command(HandCommand::Undo);
        EXPECT_TRUE(m.hand_components.empty());
        place_on_board(k.kind, 8, 4);
        EXPECT_EQ(serialise_circuit_text(Surface::Board), made);

        scripted->files = {path};
        ASSERT_EQ(board_hooks().save_hand_file(), 1);
        reset_hand_board();
        ASSERT_TRUE(load_hand_drawing_file(path));
        EXPECT_EQ(serialise_circuit_text(Surface::Board), made);
        EXPECT_EQ(m.hand_type_counters.at(static_cast<size_t>(k.counter_slot)), 1);
    }
    board().modified = false;
}

// The board places its kinds with the same record maker; each one saved to a hand-drawing file
// reads back byte for byte and raises its own counter.
TEST_F(FrameTest, EveryBoardKindSavesAndReopens) {
    for (const KindInfo& k : all_kinds()) {
        if (!(k.made_on & kOnBoard)) continue;
        SCOPED_TRACE(k.kind);
        ModelState& m = model();
        m.hand_components.clear();
        Component c;
        init_component_record(k.kind, m.hand_components, Surface::Board, 3, 4, 5, c);
        m.hand_components.push_back(c);
        const std::string made = serialise_circuit_text(Surface::Board);
        const QString path = temp.filePath(QStringLiteral("kind.aip"));
        std::string message;
        ASSERT_TRUE(write_drawing_file(path.toStdString(), Surface::Board, message)) << message;
        ASSERT_TRUE(load_hand_drawing_file(path));
        EXPECT_EQ(serialise_circuit_text(Surface::Board), made);
        EXPECT_EQ(m.hand_type_counters.at(static_cast<size_t>(k.counter_slot)), 3);
    }
}
