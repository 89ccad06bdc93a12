#pragma once
// Controls of the board window, found by their own names like the main window's.
#include <QString>
#include <QWidget>
#include <string>

#include "platform/control_names.h"

// The board window "电路图手绘板" while it is open, else nullptr.
QWidget* hand_board_window();
void set_hand_board_window(QWidget* window);

template <class T = QWidget>
T* board_control(ControlName name) {
    QWidget* w = hand_board_window();
    return w ? w->findChild<T*>(name.q()) : nullptr;
}
// Writes the text of a control of the board (nothing when absent).
void set_board_text(ControlName name, const std::string& utf8);
// Brings page index (0 symbols, 1 notes, 2 arrows) of the board's settings tabs to the front.
void show_board_settings_page(int index);
