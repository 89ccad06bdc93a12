#pragma once
// A board window opened offscreen on an empty model, with scripted dialogs, a settings folder
// of its own and frame hooks that tests may replace. Pointer helpers send real mouse events
// to the visible canvas "前绘画板".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "handboard/board_controls.h"
#include "handboard/board_grid.h"
#include "handboard/board_hooks.h"
#include "handboard/board_state.h"
#include "handboard/board_window.h"
#include "model/model_state.h"
#include "panel/panel_hooks.h"
#include "platform/canvas_widget.h"
#include "platform/dialogs.h"
#include "render/builtin_pictures.h"

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        static QTemporaryDir settings;
        qputenv("EL_SETTINGS_DIR", settings.path().toUtf8());
        QFile::remove(QDir(settings.path()).filePath(QStringLiteral("设置信息.ifo")));
        static bool pictures = [] {
            load_builtin_pictures();
            return true;
        }();
        (void)pictures;
        reset_model_state();
        reset_panel_hooks();
        reset_board_panel_hooks();
        reset_board_hooks();
        install_board_panel_hooks();
        auto d = std::make_unique<ScriptedDialogs>();
        scripted = d.get();
        install_dialogs(std::move(d));
        open_hand_board_window();
        window()->resize(842, 621);  // the form's 850 × 655 less its 8 × 34 frame
        QApplication::processEvents();
        compute_hand_grid(front()->canvas().width(), front()->canvas().height());
    }
    void TearDown() override {
        board().modified = false;
        delete hand_board_window();
        QApplication::processEvents();
    }

public:
    QWidget* window() { return hand_board_window(); }
    CanvasWidget* front() { return board_control<CanvasWidget>(ctl::board::前绘画板); }

    // Pixel of a grid point on the visible canvas.
    static QPoint at(int col, int row) { return {grid_px(col), grid_py(row)}; }
    void click(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(front(), b, {}, p); }
    void right_click(QPoint p = {5, 5}) { click(p, Qt::RightButton); }
    // What a real double click delivers: press, release, double click, release.
    void double_click(QPoint p) {
        click(p);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(p), front()->mapToGlobal(QPointF(p)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(front(), &dbl);
        QTest::mouseRelease(front(), Qt::LeftButton, {}, p);
    }
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(front(), Qt::LeftButton, {}, from);
        QTest::mouseMove(front(), (from + to) / 2);
        QTest::mouseMove(front(), to);
        QTest::mouseRelease(front(), Qt::LeftButton, {}, to);
    }
    void choose_tool(const std::string& tool) {
        board().current_tool = tool;
    }
    // Places a symbol of the kind centred on the grid point, with the place tool.
    void place(const std::string& kind, int col, int row) {
        choose_tool(kind);
        click(at(col, row));
    }

    ScriptedDialogs* scripted = nullptr;
    QTemporaryDir temp;
};
