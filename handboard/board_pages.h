#pragma once
// Builds every control of the board window and connects its handlers: tool radios, component
// box, canvases, note box, hint box and the three side pages (symbol, note, arrow).
class QWidget;

void build_hand_board_controls(QWidget* window);
