// A circuit too large to draw: the window says so and closes, both when it opens and on 刷新,
// and its canvas never grows to the size the circuit would need.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>

#include "circuit_fixture.h"
#include "diagram/window/diagram_state.h"
#include "diagram/window/diagram_window.h"
#include "platform/canvas_widget.h"
#include "platform/control_names.h"
#include "platform/dialogs.h"
#include "test_app.h"

namespace {

// The supply and `lamps` lamps in one series loop, 96 pixels of canvas a lamp.
void load_long_chain(int lamps) {
    reset_model_state();
    auto add = [](const std::string& kind, int n) {
        Component c;
        c.kind = kind;
        c.id_name = c.display_name = kind + std::to_string(n);
        model().components.push_back(c);
        return c.id_name;
    };
    std::string end = add("电源", 1) + "∧";
    for (int k = 1; k <= lamps; ++k) {
        const std::string lamp = add("电灯", k);
        model().wires.push_back(Wire{k, {{0, 0}, {5, 5}}, 0, end, lamp + "∧"});
        end = lamp + "∨";
    }
    model().wires.push_back(Wire{lamps + 1, {{0, 0}, {5, 5}}, 0, end, "电源1∨"});
}

// The window just made, shown or not.
QWidget* window_named_diagram() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("diagram_window")) return w;
    return nullptr;
}

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(TooLargeDiagram, IsRefusedWithItsMessageBeforeTheCanvasGrows) {
    ensure_app();
    auto scripted = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs* dialogs = scripted.get();
    install_dialogs(std::move(scripted));
    reset_diagram_state();
    enum class Way { Open, Refresh };
    for (const Way way : {Way::Open, Way::Refresh}) {
        SCOPED_TRACE(way == Way::Open ? "opened" : "refreshed");
        dialogs->shown.clear();
        QWidget* window = nullptr;
        if (way == Way::Refresh) {
            load_experiment_circuit("supply_lamp");
            open_diagram_window(Surface::ExperimentArea);
            window = diagram_window();
            ASSERT_NE(window, nullptr);
            load_long_chain(400);  // 38 460 pixels wide
            window->findChild<QPushButton*>(ctl::diagram::刷新按钮.q())->click();
        } else {
            load_long_chain(400);
            open_diagram_window(Surface::ExperimentArea);
            window = window_named_diagram();
        }
        // Until its close runs, the refused window keeps a canvas of a window's size.
        ASSERT_NE(window, nullptr);
        EXPECT_LT(window->findChild<CanvasWidget*>(ctl::diagram::电路图画板.q())->canvas().image().width(), 2000);
        settle();
        EXPECT_EQ(diagram_window(), nullptr);
        EXPECT_EQ(diagram_state().diagram_window_valid, 0);
        EXPECT_TRUE(diagram_state().diagram_picture.isNull());
        ASSERT_EQ(dialogs->shown.size(), 1u);
        EXPECT_EQ(dialogs->shown[0].text, QString::fromUtf8("您设计的电路太大，画出的电路图超出了程序的绘图范围，请减少元件后再试。"));
        EXPECT_EQ(dialogs->shown[0].title, QStringLiteral("提示"));
        EXPECT_EQ(dialogs->shown[0].icon, MsgIcon::Information);
    }
    install_dialogs(nullptr);
}

}  // namespace
