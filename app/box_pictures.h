#pragma once
// The scroll label's two pictures: a white triangle on the box's grey-green, 23 x 24.
#include <QImage>

// scrolled_down true: the box shows its last entries and the triangle points up.
QImage box_scroll_picture(bool scrolled_down);
// Registers both under "实物上下标签上" (up) and "实物上下标签下" (down) unless present.
void register_box_scroll_pictures();
