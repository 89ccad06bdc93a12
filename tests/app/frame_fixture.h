#pragma once
// A real main window, started offscreen, with scripted dialogs and an empty settings store.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/frame_settings.h"
#include "app/frame_state.h"
#include "app/main_window.h"
#include "model/model_state.h"
#include "panel/panel_state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/settings_store.h"

inline void ensure_application() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Each test process keeps its settings in a folder of its own, so tests that ctest runs in
// parallel never share the settings file.
inline void clear_settings_store() {
    static QTemporaryDir own;
    ASSERT_TRUE(own.isValid());
    qputenv("EL_SETTINGS_DIR", own.path().toUtf8());
    QFile::remove(QDir(own.path()).filePath(QStringLiteral("设置信息.ifo")));
}

// Chooses the main window's menu command of that name, as a click on it does.
inline void trigger_action(const char* name) { control<QAction>(QString::fromUtf8(name))->trigger(); }

// A supply and a lamp wired into one loop on the experiment area: a circuit the diagram draws.
inline void put_supply_and_lamp() {
    ModelState& m = model();
    Component supply;
    supply.id_name = supply.display_name = "电源1";
    supply.kind = "电源";
    Component lamp;
    lamp.id_name = "电灯1";
    lamp.display_name = "L1";
    lamp.kind = "电灯";
    m.components = {supply, lamp};
    m.wires = {Wire{1, {{0, 0}, {9, 9}}, 0, "电源1∧", "电灯1∧"}, Wire{2, {{0, 0}, {9, 9}}, 0, "电灯1∨", "电源1∨"}};
}

class FrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensure_application(); }

    void SetUp() override {
        clear_settings_store();
        open_window();
    }
    void TearDown() override { close_window(); }

    // A fresh program start on the settings stored so far: nothing an earlier window left in the
    // panel's state (its show/hide-values picture, say) reaches the new one.
    void open_window() {
        reset_model_state();
        reset_frame_state();
        reset_panel_state();
        auto d = std::make_unique<ScriptedDialogs>();
        scripted = d.get();
        install_dialogs(std::move(d));
        window = std::make_unique<MainWindow>();
        window->start(QString());
        QApplication::processEvents();
    }
    void close_window() {
        window.reset();
        QApplication::processEvents();
    }
    void restart() {
        close_window();
        open_window();
    }
    // The large panel is built when first shown: shows it once and goes back, so both copies
    // exist as they do for a user who has switched sizes.
    static void show_both_panel_sizes() {
        toggle_panel_size();
        toggle_panel_size();
    }

    std::unique_ptr<MainWindow> window;
    ScriptedDialogs* scripted = nullptr;
    QTemporaryDir temp;
};
