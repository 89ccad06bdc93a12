/*
 * Holds at most one still board in a function-local static: the canvas, stored by value, and the
 * item it was kept for. Keeping a new one replaces it.
 */
#include "handboard/board_drag_cache.h"

#include <optional>

namespace {

struct Still {
    ImageCanvas canvas;
    MovingItem item;
};

std::optional<Still>& kept() {
    static std::optional<Still> still;
    return still;
}

}  // namespace

void keep_still_board(const ImageCanvas& canvas, MovingItem item) { kept() = Still{canvas, item}; }

const ImageCanvas* still_board_for(MovingItem item, int width, int height) {
    const std::optional<Still>& still = kept();
    // A gesture that moves nothing, a different item, or a canvas of another size gets nullptr.
    if (!still || !item.moves() || still->item != item) return nullptr;
    if (still->canvas.width() != width || still->canvas.height() != height) return nullptr;
    return &still->canvas;
}

void drop_still_board() { kept().reset(); }
