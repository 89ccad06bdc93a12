#pragma once
// The instrument windows: two enlarged meter dials, the resistance box and the multimeter.
// Non-modal tool windows over the main window. Their shared state lives in model() (open
// flags, meter names, next_dial_window, zero-screw hover, resistance_box_name); the window
// objects in instruments().
//
// Window and control names: "表盘窗口1"/"表盘窗口2" with canvases "表盘画板1"/"表盘画板2";
// "电阻箱窗口" with "电阻箱画板" and "电阻箱状态条"; "多用表窗口" with "多用表画板".
#include <string>

// Right click on a meter: the dial window already showing it comes to the front, otherwise the
// meter goes to the window after the one used last (next_dial_window), which opens if needed.
// Pushes no undo snapshot; the caller does.
void open_dial_window(const std::string& meter_id);
// Caption, face and needle of dial window 1 or 2 for its meter; nothing when it is closed or
// its meter is gone.
void update_dial_window(int n);
// Closes dial window n: the other one (if open) moves to the middle and takes the next meter.
void close_dial_window(int n);

// Right click on a resistance box named by resistance_box_name: redraws and focuses the open
// window, or opens it; then docks it and sets its caption. Pushes no undo snapshot.
void open_resistance_box_window();
// The five knobs and the status text for a value in ohms.
void redraw_resistance_box_window(double resistance);
// Bottom right corner of the experiment canvas.
void dock_resistance_box_window();
void close_resistance_box_window();

// Right click on the multimeter: focuses the open window, or opens it; docks it and sets its
// caption. Pushes no undo snapshot.
void open_multimeter_window();
void update_multimeter_window();
// Right edge on the experiment canvas's right edge, top on the main window's top.
void dock_multimeter_window();
void close_multimeter_window();

// Redraws every open instrument window from the model (after the solver ran).
void refresh_instrument_windows();
// Closes every instrument window (a new experiment).
void close_all_instrument_windows();
// Opens and closes windows to match the model's names and flags (after an undo).
void sync_instrument_windows_with_model();
