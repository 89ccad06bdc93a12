// The diagram window on a small screen: its frame, caption included, stays inside the screen's
// available area, and a diagram larger than that scrolls inside the window and is saved whole.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "diagram/window/diagram_state.h"
#include "diagram/window/diagram_window.h"
#include "labelled_part.h"
#include "model/model_state.h"
#include "platform/canvas_widget.h"
#include "platform/dialogs.h"
#include "test_app.h"

namespace {

// Run on its own, as ctest runs every test, the program gets a 1024 × 768 screen; run after
// other tests it keeps the screen they made, which is smaller than these diagrams as well.
void ensure_small_screen_app() {
    if (!QApplication::instance() && qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString path =
            QDir(QDir::tempPath()).filePath(QStringLiteral("el_screen_%1.json").arg(QCoreApplication::applicationPid()));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768}]})");
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toUtf8());
        }
    }
    ensure_app();
}

void add_wire(const std::string& from, const std::string& to) {
    Wire w;
    w.wire_id = static_cast<int>(model().wires.size()) + 1;
    w.points = {{0, 0}, {10, 10}};
    w.from_terminal = from, w.to_terminal = to;
    model().wires.push_back(w);
}

// Part k of a kind, labelled by its letter and number; its identifier.
std::string add_part(const std::string& kind, const std::string& letter, int k) {
    const std::string id = kind + std::to_string(k);
    model().components.push_back(labelled_part(id, kind, letter + std::to_string(k)));
    return id;
}

// A supply feeding a ladder of `stages` rungs: stage k a lamp on from the last rung and a
// resistor from there back to the supply's minus pole.
void load_ladder(int stages) {
    reset_model_state();
    add_part("电源", "E", 1);
    std::string rung = "电源1∧";
    for (int k = 1; k <= stages; ++k) {
        const std::string lamp = add_part("电灯", "L", k), resistor = add_part("电阻", "R", k);
        add_wire(rung, lamp + "∧");
        add_wire(lamp + "∨", resistor + "∧");
        add_wire(resistor + "∨", "电源1∨");
        rung = lamp + "∨";
    }
}

// `parts` lamps in one row with the supply.
void load_series(int parts) {
    reset_model_state();
    add_part("电源", "E", 1);
    std::string last = "电源1∧";
    for (int k = 1; k <= parts; ++k) {
        const std::string lamp = add_part("电灯", "L", k);
        add_wire(last, lamp + "∧");
        last = lamp + "∨";
    }
    add_wire(last, "电源1∨");
}

class DiagramWindowScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_small_screen_app();
        install_dialogs(std::make_unique<ScriptedDialogs>());
        reset_diagram_state();
    }
    void TearDown() override {
        if (QWidget* w = diagram_window()) w->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        install_dialogs(nullptr);
    }
    static QRect available() { return diagram_window()->screen()->availableGeometry(); }
    static CanvasWidget* canvas() {
        return diagram_window()->findChild<CanvasWidget*>(QStringLiteral("电路图画板"));
    }
    static QScrollArea* scroller() { return diagram_window()->findChild<QScrollArea*>(); }
    // Opens the window on the loaded circuit and lets it be framed.
    static QWidget* opened() {
        open_diagram_window(Surface::ExperimentArea);
        QCoreApplication::processEvents();
        return diagram_window();
    }
};

TEST_F(DiagramWindowScreenTest, ADiagramLargerThanTheScreenScrollsInsideAWindowThatFits) {
    load_ladder(20);
    QWidget* w = opened();
    ASSERT_NE(w, nullptr);
    const QImage& picture = diagram_state().diagram_picture;
    ASSERT_GT(picture.width(), available().width()) << "the ladder is wider than the screen";
    ASSERT_GT(picture.height(), available().height()) << "and taller";
    EXPECT_TRUE(available().contains(w->frameGeometry())) << "frame " << w->frameGeometry().x() << ","
                                                          << w->frameGeometry().y() << " " << w->frameGeometry().width()
                                                          << "x" << w->frameGeometry().height();
    // The canvas holds the whole picture and scrolls to its far corner.
    EXPECT_EQ(canvas()->size(), picture.size());
    EXPECT_EQ(canvas()->canvas().current_picture(), picture);
    QScrollBar* across = scroller()->horizontalScrollBar();
    QScrollBar* down = scroller()->verticalScrollBar();
    EXPECT_GT(across->maximum(), 0);
    EXPECT_GT(down->maximum(), 0);
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    const QRect seen(-canvas()->pos(), scroller()->viewport()->size());
    EXPECT_EQ(seen.bottomRight(), QRect(QPoint(), picture.size()).bottomRight());
    // The wheel over the canvas scrolls it back up.
    QWheelEvent wheel(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(canvas(), &wheel);
    EXPECT_LT(down->value(), down->maximum());
    // The bottom row is inside the window, with the form's 4 pixels below it.
    for (const char* name : {"刷新按钮", "保存按钮"}) {
        auto* b = w->findChild<QPushButton*>(QString::fromUtf8(name));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(w->height() - b->geometry().bottom() - 1, 4) << name;
        EXPECT_TRUE(w->rect().contains(b->geometry())) << name;
    }
    EXPECT_TRUE(w->rect().contains(scroller()->geometry()));
}

TEST_F(DiagramWindowScreenTest, AWideRowScrollsOnlyAcross) {
    load_series(25);
    QWidget* w = opened();
    ASSERT_NE(w, nullptr);
    const QImage& picture = diagram_state().diagram_picture;
    ASSERT_GT(picture.width(), available().width());
    EXPECT_TRUE(available().contains(w->frameGeometry()));
    EXPECT_GT(scroller()->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroller()->verticalScrollBar()->maximum(), 0) << "the window is taller by the scroll bar";
    EXPECT_EQ(canvas()->size(), picture.size());
}

TEST_F(DiagramWindowScreenTest, ASmallDiagramSitsAtTheFormsPlaceWithoutScrollBars) {
    load_series(2);
    QWidget* w = opened();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(50, 50));
    EXPECT_EQ(scroller()->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroller()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroller()->viewport()->size(), diagram_state().diagram_picture.size());
}

TEST_F(DiagramWindowScreenTest, ARebuildThatGrowsTheWindowKeepsItOnTheScreen) {
    load_series(2);
    QWidget* w = opened();
    ASSERT_NE(w, nullptr);
    // Moved by hand towards the bottom right corner, then the circuit grows.
    w->move(available().right() - 200, available().bottom() - 150);
    QCoreApplication::processEvents();
    load_ladder(4);
    w->findChild<QPushButton*>(QStringLiteral("刷新按钮"))->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(available().contains(w->frameGeometry()));
    EXPECT_EQ(canvas()->size(), diagram_state().diagram_picture.size());
}

}  // namespace
