#pragma once
// Drawing the whole board: grid, symbols with labels and leads, wires, junction dots, notes,
// arrows and the item being dragged, on the hidden canvas, then copied to the visible one.
#include <QRect>

#include "model/records.h"
#include "platform/canvas.h"

class CanvasWidget;
class QPainter;

// The hidden canvas "后绘画板" (a 621 × 502 stand-in while no board window exists) and the
// visible "前绘画板" (nullptr without a window). The window hands them in when it is made.
ImageCanvas& hand_back_canvas();
CanvasWidget* hand_front_canvas();
void set_hand_canvases(ImageCanvas* back, CanvasWidget* front);

void redraw_hand_board();
// After a move of the item a gesture drags (or of the arrow being drawn): the still board kept
// by the gesture's last full redraw with the item over it, or a full redraw when none is kept.
// Shows exactly what redraw_hand_board() would.
void redraw_hand_moving_item();
// The selected symbol's light frame, painted over the visible canvas only: it is not part of
// the drawing and never reaches a saved picture.
void paint_hand_selection_frame(QPainter& painter);
// Where that frame goes (canvas pixels), or an empty rectangle when nothing is selected.
QRect hand_selection_frame();

// How a symbol shows under the name settings: which picture (a motor or meter with a short
// single-byte name may show the empty circle with its name inside), whether the label is
// written beside or inside it, and whether a one-letter name is written in the circle.
struct HandSymbolLook {
    int picture = 0;
    bool label = true;
    bool letter_inside = false;
};
HandSymbolLook hand_symbol_look(const Component& c);
void draw_hand_symbol(Canvas& canvas, int index, int x, int y);
void draw_hand_symbol_label(Canvas& canvas, int index, int x, int y);
void draw_hand_symbol_leads(Canvas& canvas, int index, int x, int y);
void draw_hand_wire_segment(Canvas& canvas, Point a, Point b);
