// The diagram window: opening, refusals that close it, rebuilding, the power-direction combo,
// saving, minimising and closing, on experiment circuits read from fixture files.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "circuit_fixture.h"
#include "diagram/window/diagram_state.h"
#include "diagram/window/diagram_window.h"
#include "platform/canvas_widget.h"
#include "platform/dialogs.h"
#include "test_app.h"

namespace {

// Before each test, ScriptedDialogs is installed so messages are recorded in dialogs_->shown, and
// the diagram state is reset. After each test, TearDown closes any window, flushes deferred
// deletes, clears the hooks and removes the dialogs, so no test sees another's window or
// callbacks.
class DiagramWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_app();
        auto scripted = std::make_unique<ScriptedDialogs>();
        // Raw pointer taken before ownership moves into install_dialogs; tests use it only between
        // SetUp and TearDown.
        dialogs_ = scripted.get();
        install_dialogs(std::move(scripted));
        reset_diagram_state();
    }
    void TearDown() override {
        if (QWidget* w = diagram_window()) w->close();
        settle();
        // The save test's hook captures a local vector by reference, so the hooks are reset before
        // that vector goes out of scope.
        diagram_hooks() = DiagramHooks{};
        install_dialogs(nullptr);
    }
    // Runs the deferred close of a refused window.
    static void settle() {
        QCoreApplication::processEvents();
        // processEvents does not run deleteLater requests, so DeferredDelete events are sent
        // explicitly; only then does diagram_window() report nullptr.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class T>
    T* child(const char* name) {
        // Yields nullptr when no window is open, so lookups are harmless after a refusal.
        return diagram_window() ? diagram_window()->findChild<T*>(QString::fromUtf8(name)) : nullptr;
    }
    ScriptedDialogs* dialogs_ = nullptr;
};

TEST_F(DiagramWindowTest, OpensSizedForTheDiagramWithEveryControlInPlace) {
    load_experiment_circuit("supply_lamp");
    open_diagram_window(Surface::ExperimentArea);
    QWidget* w = diagram_window();
    ASSERT_NE(w, nullptr);
    const DiagramState& st = diagram_state();
    EXPECT_EQ(st.diagram_window_valid, 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("实物图生成简化电路图"));
    EXPECT_TRUE(dialogs_->shown.empty());
    // cw 348, ch 200: the form is 15 wider and 77 taller, its frame took 8 and 34 of that, so the
    // client area is 7 wider and 43 taller than the canvas, which sits at (4, 4) exactly ch high.
    EXPECT_EQ(w->size(), QSize(355, 243));
    auto* canvas = child<CanvasWidget>("电路图画板");
    ASSERT_NE(canvas, nullptr);
    // mapTo gives the canvas position in the window's coordinates, whatever widgets lie in
    // between.
    EXPECT_EQ(QRect(canvas->mapTo(w, QPoint(0, 0)), canvas->size()), QRect(4, 4, 348, 200));
    EXPECT_EQ(canvas->canvas().width(), 348);
    EXPECT_EQ(canvas->canvas().height(), 200);
    EXPECT_EQ(st.diagram_picture.size(), QSize(348, 200));
    EXPECT_EQ(child<QPushButton>("刷新按钮")->geometry(), QRect(184, 212, 64, 27));
    EXPECT_EQ(child<QPushButton>("保存按钮")->geometry(), QRect(266, 212, 64, 27));
    EXPECT_EQ(child<QLabel>("电源方向标签")->geometry(), QRect(8, 214, 80, 24));
    EXPECT_EQ(child<QComboBox>("电源方向组合框")->geometry(), QRect(88, 216, 56, 20));
    EXPECT_EQ(child<QPushButton>("刷新按钮")->text(), QStringLiteral("刷 新"));
    EXPECT_EQ(child<QPushButton>("保存按钮")->text(), QStringLiteral("保 存"));
    EXPECT_EQ(child<QLabel>("电源方向标签")->text(), QStringLiteral("电源正极指向："));
    auto* combo = child<QComboBox>("电源方向组合框");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("左侧"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("右侧"));
    EXPECT_EQ(combo->currentIndex(), 0);
}

// Each refusing circuit must leave no window, no picture and no cases behind. It must also show
// exactly one information message; the two titles differ by a trailing full-width colon.
TEST_F(DiagramWindowTest, RefusalsShowTheirMessageAndCloseTheWindowAfterwards) {
    struct Case {
        const char* circuit;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"lamp_without_supply", "没有元件与电源相连，与电源相连的电路，程序才画出电路图。", "提示："},
        {"bridge_with_multimeter", "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。", "提示"},
    };
    for (const Case& c : cases) {
        dialogs_->shown.clear();
        load_experiment_circuit(c.circuit);
        open_diagram_window(Surface::ExperimentArea);
        // The window closes later, so the deferred events are flushed before checking.
        settle();
        EXPECT_EQ(diagram_window(), nullptr) << c.circuit;
        const DiagramState& st = diagram_state();
        EXPECT_EQ(st.diagram_window_valid, 0) << c.circuit;
        EXPECT_TRUE(st.diagram_picture.isNull()) << c.circuit;
        EXPECT_TRUE(st.three_terminal_cases.empty()) << c.circuit;
        ASSERT_EQ(dialogs_->shown.size(), 1u) << c.circuit;
        EXPECT_EQ(dialogs_->shown[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(dialogs_->shown[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(dialogs_->shown[0].icon, MsgIcon::Information);
    }
}

// A rebuild that is refused closes the window that was already open.
TEST_F(DiagramWindowTest, RefusedRefreshClosesTheOpenWindow) {
    load_experiment_circuit("supply_lamp");
    open_diagram_window(Surface::ExperimentArea);
    ASSERT_NE(diagram_window(), nullptr);
    load_experiment_circuit("lamp_without_supply");
    child<QPushButton>("刷新按钮")->click();
    settle();
    EXPECT_EQ(diagram_window(), nullptr);
    EXPECT_EQ(diagram_state().diagram_window_valid, 0);
    EXPECT_TRUE(diagram_state().diagram_picture.isNull());
}

// The second open reuses the same widget; its height is 248 + 43, which is the new canvas height
// plus the 43 the client area adds.
TEST_F(DiagramWindowTest, OpeningAgainRebuildsInPlace) {
    load_experiment_circuit("supply_lamp");
    open_diagram_window(Surface::ExperimentArea);
    QWidget* first = diagram_window();
    load_experiment_circuit("parallel_lamps_switch");
    open_diagram_window(Surface::ExperimentArea);
    EXPECT_EQ(diagram_window(), first);
    EXPECT_EQ(first->size(), QSize(355, 248 + 43));
    EXPECT_EQ(diagram_state().diagram_window_valid, 1);
}

TEST_F(DiagramWindowTest, OpenedFromTheOtherSourceTheCaptionFollows) {
    load_experiment_circuit("supply_lamp");
    model().hand_components = model().components;
    // Two hand junctions close the loop through the supply and the lamp, so the board has a
    // circuit of its own.
    model().hand_junctions = {HandJunction{{1, 1}, 0, {}, {}, {"电源1∧", "电灯1∧"}},
                              HandJunction{{2, 1}, 0, {}, {}, {"电灯1∨", "电源1∨"}}};
    open_diagram_window(Surface::ExperimentArea);
    // Opening from the board while the window is open switches its source and caption.
    open_diagram_window(Surface::Board);
    ASSERT_NE(diagram_window(), nullptr);
    EXPECT_EQ(diagram_state().diagram_source, Surface::Board);
    EXPECT_EQ(diagram_window()->windowTitle(), QStringLiteral("手绘图生成简化电路图"));
}

TEST_F(DiagramWindowTest, PowerDirectionComboRedrawsFromTheOtherEnd) {
    load_experiment_circuit("supply_lamp");
    open_diagram_window(Surface::ExperimentArea);
    auto* combo = child<QComboBox>("电源方向组合框");
    ASSERT_NE(combo, nullptr);
    // setCurrentIndex does not emit activated, which is why the signal is emitted by hand.
    combo->setCurrentIndex(1);
    Q_EMIT combo->activated(1);
    EXPECT_EQ(diagram_state().power_direction, 1);
    EXPECT_EQ(diagram_state().diagram_window_valid, 1);
    combo->setCurrentIndex(0);
    Q_EMIT combo->activated(0);
    EXPECT_EQ(diagram_state().power_direction, 0);
}

TEST_F(DiagramWindowTest, SaveGoesThroughTheFramesPictureExport) {
    std::vector<int> asked;
    // The hook replaces the frame's picture export, and the save button must call it once with 3.
    diagram_hooks().save_canvas_picture = [&](int which) { asked.push_back(which); };
    load_experiment_circuit("supply_lamp");
    open_diagram_window(Surface::ExperimentArea);
    child<QPushButton>("保存按钮")->click();
    EXPECT_EQ(asked, std::vector<int>{3});
}

TEST_F(DiagramWindowTest, ClosingReleasesTheDiagramsData) {
    load_experiment_circuit("double_throw_two_lamps");
    open_diagram_window(Surface::ExperimentArea);
    settle();
    load_experiment_circuit("supply_lamp");
    open_diagram_window(Surface::ExperimentArea);
    ASSERT_NE(diagram_window(), nullptr);
    // A case is added by hand so that emptying it on close can be observed.
    diagram_state().three_terminal_cases.push_back(ThreeTerminalCase{"双掷开关1", 0, 0, 0});
    diagram_window()->close();
    settle();
    const DiagramState& st = diagram_state();
    EXPECT_EQ(diagram_window(), nullptr);
    EXPECT_EQ(st.diagram_window_valid, 0);
    EXPECT_TRUE(st.diagram_picture.isNull());
    EXPECT_TRUE(st.three_terminal_cases.empty());
}

// Focus is cleared before each open, so focus found on a canvas after closing shows it was handed
// back to that source's canvas.
TEST_F(DiagramWindowTest, ClosingHandsTheFocusBackToTheSourcesCanvas) {
    // Stand-ins for the main window and the board, each with its canvas.
    QWidget area_window, board_window;
    auto* area = new QWidget(&area_window);
    area->setObjectName(QStringLiteral("显示画板"));
    auto* board = new QWidget(&board_window);
    board->setObjectName(QStringLiteral("前绘画板"));
    for (QWidget* w : {area, board}) w->setFocusPolicy(Qt::StrongFocus);
    area_window.show();
    board_window.show();
    load_experiment_circuit("supply_lamp");
    model().hand_components = model().components;
    model().hand_junctions = {HandJunction{{1, 1}, 0, {}, {}, {"电源1∧", "电灯1∧"}},
                              HandJunction{{2, 1}, 0, {}, {}, {"电灯1∨", "电源1∨"}}};
    struct Case {
        Surface source;
        QWidget* window;
        QWidget* canvas;
        const char* caption;
    };
    for (const Case& c : {Case{Surface::ExperimentArea, &area_window, area, "实物图生成简化电路图"},
                          Case{Surface::Board, &board_window, board, "手绘图生成简化电路图"}}) {
        area->clearFocus();
        board->clearFocus();
        open_diagram_window(c.source);
        ASSERT_NE(diagram_window(), nullptr) << c.caption;
        EXPECT_EQ(diagram_window()->windowTitle(), QString::fromUtf8(c.caption));
        diagram_window()->close();
        settle();
        EXPECT_EQ(c.window->focusWidget(), c.canvas) << c.caption;
    }
}

TEST_F(DiagramWindowTest, RestoringAfterMinimisingPutsTheLastPictureBack) {
    load_experiment_circuit("supply_lamp");
    open_diagram_window(Surface::ExperimentArea);
    QWidget* w = diagram_window();
    auto* canvas = child<CanvasWidget>("电路图画板");
    w->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_EQ(diagram_state().diagram_window_was_minimised, 1);
    // The canvas is painted blue while minimised; restoring must repaint it from the stored
    // diagram picture.
    canvas->canvas().clear(0x0000FF);
    w->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_EQ(diagram_state().diagram_window_was_minimised, 0);
    EXPECT_EQ(canvas->canvas().current_picture(), diagram_state().diagram_picture);
}

TEST_F(DiagramWindowTest, ResizingMovesTheBottomRowAndKeepsThePicture) {
    load_experiment_circuit("supply_lamp");
    open_diagram_window(Surface::ExperimentArea);
    QWidget* w = diagram_window();
    // From 355 × 243 to 500 × 400, 145 wider and 157 taller. The canvas becomes 500 − 7 by 400 −
    // 43, the buttons move by 145 across (184 → 329) and 157 down (212 → 369), and the label and
    // combo keep their x.
    w->resize(500, 400);
    QCoreApplication::processEvents();
    auto* canvas = child<CanvasWidget>("电路图画板");
    EXPECT_EQ(canvas->size(), QSize(493, 357));
    EXPECT_EQ(child<QPushButton>("刷新按钮")->pos(), QPoint(329, 369));
    EXPECT_EQ(child<QPushButton>("保存按钮")->pos(), QPoint(411, 369));
    EXPECT_EQ(child<QLabel>("电源方向标签")->pos(), QPoint(8, 371));
    EXPECT_EQ(child<QComboBox>("电源方向组合框")->pos(), QPoint(88, 373));
    // Only the picture's 348 × 200 corner is compared; the grown canvas beyond it is not checked.
    EXPECT_EQ(canvas->canvas().current_picture().copy(0, 0, 348, 200), diagram_state().diagram_picture);
}

}  // namespace
