// Pictures of the diagram window on the sample circuits, written into the build folder for a
// person to look at; each must show the circuit's parts above the supply.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include "circuit_fixture.h"
#include "diagram/window/diagram_state.h"
#include "diagram/window/diagram_window.h"
#include "platform/dialogs.h"
#include "test_app.h"

TEST(DiagramScreens, WindowPicturesOfTheSampleCircuits) {
    ensure_app();
    install_dialogs(std::make_unique<ScriptedDialogs>());
    const char* circuits[] = {"supply_lamp",       "switch_both_poles",  "parallel_lamps_switch",
                              "series_parallel_lamps", "wheatstone_bridge", "hanging_lamp",
                              "shorted_lamp",      "lamp_with_rheostat", "double_throw_two_lamps",
                              "nested_parallel_lamps", "lamp_on_supply_two"};
    for (const char* circuit : circuits) {
        reset_diagram_state();
        load_experiment_circuit(circuit);
        open_diagram_window(Surface::ExperimentArea);
        QWidget* w = diagram_window();
        ASSERT_NE(w, nullptr) << circuit;
        // The wires at x 30 and cw − 30 run down from the element's middle to the supply's.
        const QImage picture = diagram_state().diagram_picture;
        int dark_on_wires = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x : {30, picture.width() - 30})
                if (qGray(picture.pixel(x, y)) < 64) ++dark_on_wires;
        EXPECT_GE(dark_on_wires, 40) << circuit;
        w->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("diagram_%1.png").arg(circuit)));
        w->close();
        QCoreApplication::processEvents();
    }
    install_dialogs(nullptr);
}
