#pragma once
// Editor tests whose gestures may ask or warn: every dialog goes to a scripted stand-in that
// records what was shown.
#include <memory>

#include "editor_fixture.h"
#include "platform/dialogs.h"

class ScriptedEditorTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs_ = scripted.get();
        install_dialogs(std::move(scripted));
    }
    ScriptedDialogs* dialogs_ = nullptr;
};
