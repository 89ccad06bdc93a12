#pragma once
// State of the instrument windows that is not part of the model: the window objects, the
// digit pictures of the resistance box, and the screen width the dial placement uses.
#include <QImage>
#include <QPointer>
#include <vector>

class DialWindow;
class ResistanceBoxWindow;
class MultimeterWindow;

struct InstrumentWindowsState {
    QPointer<DialWindow> dial_window_1;
    QPointer<DialWindow> dial_window_2;
    QPointer<ResistanceBoxWindow> resistance_box_window;
    QPointer<MultimeterWindow> multimeter_window;
    // Loaded when the resistance-box window opens, freed when it closes.
    std::vector<QImage> resistance_box_knob_pictures;
    // 0: the primary screen's width; tests set a fixed width.
    int screen_width_override = 0;
};

InstrumentWindowsState& instruments();

// Width of the screen in pixels (the dial windows are placed around its middle).
int instrument_screen_width();
// Tests fix the width here; 0 returns to the real screen.
void set_instrument_screen_width(int width);
