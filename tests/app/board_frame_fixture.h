#pragma once
// The main window with the hand-drawing board: each test ends by closing the board unsaved.
#include "frame_fixture.h"
#include "handboard/board_controls.h"
#include "handboard/board_state.h"

class BoardFrameTest : public FrameTest {
protected:
    void TearDown() override {
        board().modified = false;
        delete hand_board_window();
        QApplication::processEvents();
        FrameTest::TearDown();
    }
};
