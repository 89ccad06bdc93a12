/*
 * Chooses the scroll label's built-in picture from the box's scroll position.
 */
#include "app/box_pictures.h"

#include "platform/pictures.h"
#include "render/builtin_pictures.h"

QImage box_scroll_picture(bool scrolled_down) {
    return builtin_picture(scrolled_down ? kScrollUpLabel : kScrollDownLabel);
}
