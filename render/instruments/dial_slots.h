#pragma once
// Dial windows 1 and 2: the window and the model fields each one owns, and where they stand.
#include <QPointer>
#include <string>

class DialWindow;

QPointer<DialWindow>& dial_window_slot(int n);
// The window of dial n, or nullptr.
DialWindow* dial_window(int n);
int& dial_open_flag(int n);
std::string& dial_meter_name(int n);
int& dial_hover_flag(int n);
// A pair stands side by side about the screen's middle, `left` on the left; a window alone
// (the other nullptr) stands in the middle.
void place_dial_windows(DialWindow* left, DialWindow* right);
