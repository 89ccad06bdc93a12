#pragma once
// A minimal main window holding the two panel tab controls, the experiment canvas, the hint
// box and the note box, with the panel built into it; scripted dialogs; fresh state.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QWidget>
#include <memory>
#include <string>

#include "model/model_state.h"
#include "platform/control_names.h"
#include "platform/dialogs.h"

// A new record of a kind with its starting values, as placing it on the experiment area gives.
Component new_component(const std::string& kind, int number = 1);
// Appends it to the experiment area and shows it in the panel; returns its 1-based index.
int place_and_show(const Component& c);

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The small or large copy of a control.
    static std::string text_of(PanelPair base, int large = 0);
    static bool enabled(PanelPair base, int large = 0);

    std::unique_ptr<QWidget> window;
    ScriptedDialogs* scripted = nullptr;
};
