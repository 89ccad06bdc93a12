#pragma once
// Opens the diagram window on each experiment-area circuit, checks that the diagram drew lines,
// and saves the window as diagram_NAME.png beside the test program for a person to look at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include "circuit_fixture.h"
#include "diagram/window/diagram_state.h"
#include "diagram/window/diagram_window.h"
#include "platform/dialogs.h"
#include "test_app.h"

inline void expect_window_pictures(const std::vector<const char*>& circuits) {
    ensure_app();
    install_dialogs(std::make_unique<ScriptedDialogs>());
    for (const char* circuit : circuits) {
        SCOPED_TRACE(circuit);
        reset_diagram_state();
        load_experiment_circuit(circuit);
        open_diagram_window(Surface::ExperimentArea);
        QWidget* w = diagram_window();
        ASSERT_NE(w, nullptr);
        const QImage picture = diagram_state().diagram_picture;
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 64) ++dark;
        EXPECT_GT(dark, 400);
        w->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("diagram_%1.png").arg(circuit)));
        w->close();
        QCoreApplication::processEvents();
    }
    install_dialogs(nullptr);
}
