/*
 * Maps a dial number to its window slot and to the model fields that belong to it; any number
 * other than 1 maps to dial 2. place_dial_windows sets the windows' positions around half the
 * screen width.
 */
#include "render/instruments/dial_slots.h"

#include "model/model_state.h"
#include "render/instruments/dial_window.h"
#include "render/instruments/instrument_state.h"
#include "render/instruments/window_support.h"

QPointer<DialWindow>& dial_window_slot(int n) { return n == 1 ? instruments().dial_window_1 : instruments().dial_window_2; }

DialWindow* dial_window(int n) { return dial_window_slot(n).data(); }

int& dial_open_flag(int n) { return n == 1 ? model().dial1_open : model().dial2_open; }

std::string& dial_meter_name(int n) { return n == 1 ? model().dial1_meter_name : model().dial2_meter_name; }

int& dial_hover_flag(int n) { return n == 1 ? model().zero_screw_hover_1 : model().zero_screw_hover_2; }

void place_dial_windows(DialWindow* left, DialWindow* right) {
    // With a 1920 px screen s is 960, so a pair stands at x 498 and 966 and a lone window stands
    // at 732.
    const int s = instrument_screen_width() / 2;
    if (left && right) {
        move_window_clamped(left, s - 462, 0);
        move_window_clamped(right, s + 6, 0);
    } else if (left || right) {
        move_window_clamped(left ? left : right, s - 228, 0);
    }
}
