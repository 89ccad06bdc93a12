/*
 * Holds one lazily built instance of the instrument windows' state. The screen width comes from
 * the test override, else the primary screen.
 */
#include "render/instruments/instrument_state.h"

#include <QGuiApplication>
#include <QScreen>

InstrumentWindowsState& instruments() {
    static InstrumentWindowsState state;
    return state;
}

int instrument_screen_width() {
    if (instruments().screen_width_override > 0) return instruments().screen_width_override;
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().width();
    // With no primary screen the width falls back to 1024.
    return 1024;
}

void set_instrument_screen_width(int width) { instruments().screen_width_override = width; }
