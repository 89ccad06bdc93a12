#pragma once
// Connects the hand-drawing board to the frame: its file, picture, help, diagram and
// main-window commands, and the panel's rename calls.
void install_board_hooks();
