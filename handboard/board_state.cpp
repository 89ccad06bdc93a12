/*
 * Keeps the board's single working state, which reset_board_state replaces with a default-built
 * one.
 */
#include "handboard/board_state.h"

namespace {
BoardState g_board;
}

BoardState& board() { return g_board; }

void reset_board_state() { g_board = BoardState(); }
