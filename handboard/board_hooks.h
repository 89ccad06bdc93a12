#pragma once
// Routines of the frame (app/) that the board calls. The frame sits above the board, so it
// hands them in at start-up; until it does, each hook does nothing (tests install their own).
#include <functional>

struct BoardHooks {
    // Asks for a "*.aip" file and reads it onto the board; 1 when a drawing was read. A file
    // that cannot be read leaves the board as it was.
    std::function<int()> open_hand_file;
    // Asks for a file name and writes the drawing; 1 when written.
    std::function<int()> save_hand_file;
    std::function<void()> save_board_picture;
    std::function<void()> open_help_file;
    // Opens the diagram window on the hand drawing (source 2).
    std::function<void()> open_hand_diagram;
    // Restores the main window when minimised and brings it to the front.
    std::function<void()> show_main_window;
    // Gives the experiment canvas the focus (the board window has closed).
    std::function<void()> focus_experiment_canvas;
};

BoardHooks& board_hooks();
void reset_board_hooks();
