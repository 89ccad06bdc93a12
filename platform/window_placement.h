#pragma once
// Where the program's own windows go on the screen. Positions are the outer edges of a window
// (its frame, caption included), and a placed window always keeps its whole title bar inside
// the available area of the screen it is on, so it can be moved and closed.
#include <QRect>
#include <QSize>

class QWidget;

// Moves the window's frame to (left, top), then brings it inside the available area of the
// screen. Before the window manager has framed the window the frame is estimated from the
// windows already framed; once the window is framed the position is corrected with its real
// frame. Works on hidden and shown windows alike.
void place_window_frame(QWidget* window, int left, int top);
// The window's outer size: its own frame once framed, else the estimate above.
QSize window_frame_size(const QWidget* window);
// Brings an already placed window inside its screen's available area, as above.
void keep_window_on_screen(QWidget* window);
// The largest client size a window can have on the screen that holds it (or the primary
// screen) with its frame inside the available area.
QSize largest_client_size(const QWidget* window);
// Pure part: the frame's top-left that keeps a frame of `frame` size inside `available`,
// as near as possible to `wanted`. A frame wider or taller than the area keeps its left and
// top edge (its title bar) inside.
QPoint frame_position_inside(QPoint wanted, QSize frame, const QRect& available);
