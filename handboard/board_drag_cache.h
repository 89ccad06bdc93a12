#pragma once
// What stays still while a symbol, note or arrow is dragged or an arrow drawn: the board as a
// full redraw leaves it just before the moving item, kept by every full redraw during the
// gesture. A move copies it back and draws only the moving item over it, instead of redrawing
// the grid, every symbol and every wire.
#include <cstddef>

#include "platform/canvas.h"

// The item a gesture moves: the gesture's alternative (0, gesture::None, for nothing) and the
// item's 1-based index.
struct MovingItem {
    std::size_t gesture = 0;
    int index = 0;
    bool moves() const { return gesture != 0; }
    bool operator==(const MovingItem&) const = default;
};

// Keeps the canvas as it is now (picture, pen, fill and font) as the still board for the item.
void keep_still_board(const ImageCanvas& canvas, MovingItem item);
// The still board kept for this item at this canvas size, or nullptr.
const ImageCanvas* still_board_for(MovingItem item, int width, int height);
void drop_still_board();
