/*
 * Draws the hand-drawn board into a back image and copies it onto the visible canvas widget. A
 * full redraw paints the still parts (grid, symbols, wires, junction dots, notes and arrows) and
 * then the item the current gesture moves, on top. While an item moves, the still picture is kept
 * so redraw_hand_moving_item can copy it back and repaint only that item. Positions are stored in
 * grid cells and become pixels through grid_px and grid_py plus the offset of a Pan gesture.
 * Nothing reaches the screen until set_hand_canvases supplies the widget.
 */
#include "handboard/board_redraw.h"

#include <QPainter>
#include <QWidget>
#include <array>
#include <string>

#include "handboard/board_drag_cache.h"
#include "handboard/board_grid.h"
#include "handboard/board_state.h"
#include "handboard/symbol_pictures.h"
#include "handboard/symbol_table.h"
#include "model/model_state.h"
#include "model/names/one_based.h"
#include "platform/canvas_widget.h"
#include "platform/text.h"
#include "render/drawing_primitives.h"

namespace {

// Both are null until set_hand_canvases; while the front is null, show_hand_board shows nothing.
ImageCanvas* g_back = nullptr;
CanvasWidget* g_front = nullptr;

// Grid lines alternate colours, with even-numbered lines drawn in the darker one.
constexpr int kGridDark = 0xC0C0C0;
constexpr int kGridLight = 0xECECEC;
constexpr int kWhite = 0xFFFFFF;
const QColor kSelectionBlue(0x4A, 0x90, 0xE2);

struct PanOffset {
    int dx = 0, dy = 0;
};

// The offset is non-zero only during a Pan gesture, so panning shifts the picture without changing
// any stored position.
PanOffset pan_offset() {
    if (const auto* pan = std::get_if<gesture::Pan>(&board().gesture)) return {pan->dx, pan->dy};
    return {};
}

// Draws rows + 1 horizontal and cols + 1 vertical dashed lines, unshifted by pan: 4 rows give 5
// lines, dark at 0, 2 and 4.
void draw_grid(Canvas& canvas) {
    const BoardState& b = board();
    canvas.set_pen_style_dash(true);
    const int right = grid_px(b.grid_cols), bottom = grid_py(b.grid_rows);
    if (b.grid_rows > 0)
        for (int i = 0; i <= b.grid_rows; ++i) {
            canvas.set_pen(1, i % 2 == 0 ? kGridDark : kGridLight);
            canvas.line(b.grid_left, grid_py(i), right, grid_py(i));
        }
    if (b.grid_cols > 0)
        for (int j = 0; j <= b.grid_cols; ++j) {
            canvas.set_pen(1, j % 2 == 0 ? kGridDark : kGridLight);
            canvas.line(grid_px(j), b.grid_top, grid_px(j), bottom);
        }
    canvas.set_pen_style_dash(false);
}

// A wire with fewer than two points has no segment and is skipped.
void draw_wire(Canvas& canvas, const Wire& w) {
    if (w.points.size() < 2) return;
    canvas.set_pen(2, w.colour);
    for (size_t k = 1; k < w.points.size(); ++k)
        draw_hand_wire_segment(canvas, w.points[k - 1], w.points[k]);
}

// White strokes over the meter's plus and minus marks.
void hide_polarity(Canvas& canvas, int code, int x, int y) {
    struct Stroke { int x1, y1, x2, y2; };
    static constexpr std::array<std::array<Stroke, 3>, 4> kMarks = {{
        {{{7, 23, 12, 23}, {47, 23, 53, 23}, {9, 21, 9, 26}}},
        {{{7, 23, 12, 23}, {47, 23, 53, 23}, {50, 21, 50, 26}}},
        {{{36, 7, 36, 12}, {36, 48, 36, 53}, {34, 9, 39, 9}}},
        {{{36, 7, 36, 12}, {36, 48, 36, 53}, {34, 50, 39, 50}}},
    }};
    // Codes above 46 and symbols without polarity are left alone; at1 is 1-based, so the polarity
    // value picks its row of strokes, each offset from the symbol's top-left corner.
    const SymbolRow* row = symbol_row(code);
    if (!row || row->polarity == Polarity::None || code > 46) return;
    canvas.set_pen(1, kWhite);
    for (const Stroke& s : at1(kMarks, static_cast<int>(row->polarity)))
        canvas.line(x + s.x1, y + s.y1, x + s.x2, y + s.y2);
}

}  // namespace

// Until set_hand_canvases is called, drawing goes to a static 621 by 502 image, so callers always
// have a target.
ImageCanvas& hand_back_canvas() {
    static ImageCanvas stand_in(621, 502);
    return g_back ? *g_back : stand_in;
}

CanvasWidget* hand_front_canvas() { return g_front; }

void set_hand_canvases(ImageCanvas* back, CanvasWidget* front) {
    g_back = back;
    g_front = front;
}

// Cells become pixels with the pan added. For a vertical run from (2,1) down to (2,3), the first
// end has the smaller y, so y1 is pulled up one pixel.
void draw_hand_wire_segment(Canvas& canvas, Point a, Point b) {
    const PanOffset pan = pan_offset();
    int x1 = grid_px(a.x) + pan.dx, y1 = grid_py(a.y) + pan.dy;
    int x2 = grid_px(b.x) + pan.dx, y2 = grid_py(b.y) + pan.dy;
    // The end with the smaller coordinate reaches one pixel further, so joins meet squarely.
    if (a.x == b.x && a.y < b.y) y1 -= 1;
    else if (a.x == b.x && b.y < a.y) y2 -= 1;
    else if (a.y == b.y && a.x < b.x) x1 -= 1;
    else if (a.y == b.y && b.x < a.x) x2 -= 1;
    canvas.line(x1, y1, x2, y2);
}

// Forces an upright, unadorned 宋体 face in black. Codes 33 to 46 with a short single-byte name and
// names in circles put the label at (22,20); otherwise the symbol row's placement decides, and
// None draws no label.
void draw_hand_symbol_label(Canvas& canvas, int index, int x, int y) {
    const Component& c = at1(model().hand_components, index);
    const BoardState& b = board();
    const SymbolRow* row = symbol_row(c.frame_or_shape);
    if (!row) return;
    Font font = canvas.current_font();
    font.face_name = "宋体";
    font.italic = font.underline = font.strikeout = 0;
    canvas.set_font(font);
    canvas.set_text_colour(0);
    int dx = 0, dy = 0;
    const bool circle_code = c.frame_or_shape >= 33 && c.frame_or_shape <= 46;
    if (circle_code && b.names_in_circle == 1 && c.name_is_single_byte == 1 && gbk_byte_length(c.display_name) <= 2) {
        dx = 22;
        dy = 20;
    } else {
        switch (row->label) {
            case LabelPlace::None: return;
            case LabelPlace::BesideRight: dx = 41, dy = 1; break;
            case LabelPlace::Below: dx = 20, dy = 40; break;
            case LabelPlace::Above: dx = 20, dy = 1; break;
            case LabelPlace::Right: dx = 40, dy = 20; break;
            case LabelPlace::Left: dx = 0, dy = 20; break;
        }
    }
    draw_label_with_subscript(canvas, c.display_name, c.name_is_single_byte, x + dx, y + dy, 0);
}

// Draws a 2-pixel stub on each side whose terminal entry is non-empty, in the order left, right,
// top, bottom: the left stub runs from (x-1, y+30) to (x+1, y+30).
void draw_hand_symbol_leads(Canvas& canvas, int index, int x, int y) {
    const SymbolRow* row = symbol_row(at1(model().hand_components, index).frame_or_shape);
    if (!row) return;
    canvas.set_pen(2, 0);
    static constexpr int kLeads[4][4] = {{-1, 30, 2, 0}, {58, 30, 2, 0}, {30, -1, 0, 2}, {30, 58, 0, 2}};
    for (int side = 0; side < 4; ++side) {
        if (!*row->terminals[static_cast<size_t>(side)]) continue;
        const int* l = kLeads[side];
        canvas.line(x + l[0], y + l[1], x + l[0] + l[2], y + l[1] + l[3]);
    }
}

// The circle form applies only when names are shown in circles and the name is single-byte, at
// most 2 bytes long, on a code from 33 to 46. A 2-byte name takes the circle picture and keeps its
// label; a 1-byte name other than the code's own letter takes the circle picture with the letter
// written inside; any other name keeps the picture and drops the label.
HandSymbolLook hand_symbol_look(const Component& c) {
    const BoardState& b = board();
    const int code = c.frame_or_shape;
    const int length = gbk_byte_length(c.display_name);
    HandSymbolLook look;
    look.picture = code;
    look.label = b.show_names == 1;
    const bool circle_form = b.show_names == 1 && b.names_in_circle == 1 && c.name_is_single_byte == 1 &&
                             length <= 2 && code >= 33 && code <= 46;
    if (!circle_form) return look;
    if (length == 2) {
        look.picture = circle_picture_of(code);
    } else if (length == 1 && c.display_name != std::string(1, own_letter_of(code))) {
        look.picture = circle_picture_of(code);
        look.label = false;
        look.letter_inside = true;
    } else {
        look.label = false;  // the own letter is in the picture, or there is no name
    }
    return look;
}

// Draws in order: the picture one pixel inside the box, any inner letter, the label, the slider P
// mark, the white polarity masks, and the leads last.
void draw_hand_symbol(Canvas& canvas, int index, int x, int y) {
    const Component& c = at1(model().hand_components, index);
    const BoardState& b = board();
    const int code = c.frame_or_shape;
    const HandSymbolLook look = hand_symbol_look(c);
    canvas.picture(x + 1, y + 1, hand_shape_picture(look.picture));
    if (look.letter_inside) {
        canvas.set_font(Font{0, 0, 0, 0, 0, 17, "华文中宋"});
        canvas.set_text_colour(0);
        canvas.text(x + 22, y + 17, c.display_name);
    }
    if (look.label) draw_hand_symbol_label(canvas, index, x, y);
    int mx = 0, my = 0;
    if (b.show_slider_mark == 1 && slider_mark_place(code, mx, my)) {
        Font font = canvas.current_font();
        font.size = 12;
        font.bold = 1;
        canvas.set_font(font);
        canvas.set_text_colour(0);
        canvas.text(x + mx, y + my, "P");
    }
    if (b.show_polarity == 0) hide_polarity(canvas, code, x, y);
    draw_hand_symbol_leads(canvas, index, x, y);
}

namespace {

// Everything a gesture does not move, in the order a full redraw draws it.
void draw_still_board(ImageCanvas& canvas) {
    const ModelState& m = model();
    const BoardState& b = board();
    canvas.clear(kWhite);
    canvas.set_text_colour(0);
    canvas.set_font(m.default_label_font);
    compute_hand_grid(canvas.width(), canvas.height());
    if (b.grid_shown == 1) draw_grid(canvas);
    canvas.set_pen(2, 0);

    const PanOffset pan = pan_offset();
    const auto* symbol_drag = std::get_if<gesture::SymbolDrag>(&b.gesture);
    const auto* note_drag = std::get_if<gesture::NoteDrag>(&b.gesture);
    const auto* arrow_move = std::get_if<gesture::ArrowMove>(&b.gesture);

    for (size_t i = 1; i <= m.hand_components.size(); ++i) {
        if (symbol_drag && static_cast<int>(i) == m.hand_selected) continue;
        const Component& c = m.hand_components[i - 1];
        draw_hand_symbol(canvas, static_cast<int>(i), grid_px(c.x) + pan.dx, grid_py(c.y) + pan.dy);
    }
    for (const Wire& w : m.hand_wires) draw_wire(canvas, w);
    // The draft is drawn while a wire is open or while it still holds points.
    if (b.wire_in_progress == 1 || !b.wire_being_drawn.points.empty()) draw_wire(canvas, b.wire_being_drawn);

    canvas.set_pen(1, 0);
    canvas.set_fill(0);
    // Only junctions with flag 1 get a dot, a filled circle 6 pixels across centred on the point;
    // fill is switched off again afterwards.
    for (const HandJunction& j : m.hand_junctions) {
        if (j.flag != 1) continue;
        const int px = grid_px(j.position.x) + pan.dx, py = grid_py(j.position.y) + pan.dy;
        canvas.ellipse(px - 3, py - 3, px + 3, py + 3);
    }
    canvas.set_fill(-1);

    // Notes and arrows are kept relative to the grid origin; the one being dragged comes last.
    draw_notes(canvas, m.hand_annotations, b.grid_left + pan.dx, b.grid_top + pan.dy, note_drag ? note_drag->index : 0);
    draw_arrows(canvas, m.hand_arrows, b.grid_left + pan.dx, b.grid_top + pan.dy, arrow_move ? arrow_move->index : 0);
}

// The item the gesture moves, drawn last, or nothing when the gesture moves nothing drawable.
MovingItem moving_item() {
    const ModelState& m = model();
    const BoardGesture& g = board().gesture;
    const auto within = [](int index, size_t size) { return index >= 1 && index <= static_cast<int>(size); };
    if (std::holds_alternative<gesture::ArrowDrawing>(g)) return {g.index(), 0};
    if (const auto* move = std::get_if<gesture::ArrowMove>(&g); move && within(move->index, m.hand_arrows.size()))
        return {g.index(), move->index};
    if (const auto* note = std::get_if<gesture::NoteDrag>(&g); note && within(note->index, m.hand_annotations.size()))
        return {g.index(), note->index};
    if (std::holds_alternative<gesture::SymbolDrag>(g) && within(m.hand_selected, m.hand_components.size()))
        return {g.index(), m.hand_selected};
    return {};
}

// An arrow being drawn runs from the press point to its current end using the board's arrow
// settings; a moved arrow keeps its own type, colour and sizes.
void draw_moving_item(Canvas& canvas, MovingItem item) {
    const ModelState& m = model();
    const BoardState& b = board();
    if (const auto* drawing = std::get_if<gesture::ArrowDrawing>(&b.gesture)) {
        draw_arrow(canvas, b.arrow_type, b.current_colour, b.arrow_blade, b.arrow_shaft, b.press_x, b.press_y,
                   drawing->end_x - b.press_x, drawing->end_y - b.press_y);
    } else if (!item.moves()) {
        return;
    } else if (const auto* move = std::get_if<gesture::ArrowMove>(&b.gesture)) {
        const Arrow& a = at1(m.hand_arrows, item.index);
        draw_arrow(canvas, a.arrow_type, a.colour, a.blade_length, a.shaft_width, move->drag_x, move->drag_y, a.dx, a.dy);
    } else if (const auto* note = std::get_if<gesture::NoteDrag>(&b.gesture)) {
        draw_note_lines(canvas, at1(m.hand_annotations, item.index), note->drag_x, note->drag_y);
    } else if (const auto* drag = std::get_if<gesture::SymbolDrag>(&b.gesture)) {
        draw_hand_symbol(canvas, item.index, drag->drag_x, drag->drag_y);
    }
}

void show_hand_board(const ImageCanvas& canvas) {
    if (!g_front) return;
    g_front->canvas().copy_from(canvas);
    g_front->update();
    // The note box is a child of the visible canvas and stays on top of it.
    for (QWidget* child : g_front->findChildren<QWidget*>())
        if (child->isVisible()) child->update();
}

}  // namespace

// The still board is saved before the moving item is drawn, so the saved copy never contains that
// item; with nothing moving, the saved copy is dropped.
void redraw_hand_board() {
    ImageCanvas& canvas = hand_back_canvas();
    draw_still_board(canvas);
    const MovingItem item = moving_item();
    if (item.moves()) keep_still_board(canvas, item);
    else drop_still_board();
    draw_moving_item(canvas, item);
    show_hand_board(canvas);
}

// Reuses the saved still board when one matches this item and canvas size, copying it back and
// drawing only the moving item; otherwise it falls back to a full redraw.
void redraw_hand_moving_item() {
    ImageCanvas& canvas = hand_back_canvas();
    const MovingItem item = moving_item();
    const ImageCanvas* still = still_board_for(item, canvas.width(), canvas.height());
    if (!still) {
        redraw_hand_board();
        return;
    }
    canvas = *still;
    draw_moving_item(canvas, item);
    show_hand_board(canvas);
}

// Returns an empty rectangle when nothing is selected and follows the drag position during
// SymbolDrag. A symbol at pixel (100,50) gets a 66-pixel square from (97,47).
QRect hand_selection_frame() {
    const ModelState& m = model();
    if (m.hand_selected < 1 || m.hand_selected > static_cast<int>(m.hand_components.size())) return {};
    QPoint at;
    if (const auto* drag = std::get_if<gesture::SymbolDrag>(&board().gesture)) {
        at = {drag->drag_x, drag->drag_y};
    } else {
        const Component& c = at1(m.hand_components, m.hand_selected);
        const PanOffset pan = pan_offset();
        at = {grid_px(c.x) + pan.dx, grid_py(c.y) + pan.dy};
    }
    // Round the 2 × 2 cells and the leads that reach one pixel past them, with a pixel to spare.
    return QRect(at - QPoint(3, 3), QSize(66, 66));
}

// Painted with a QPainter rather than into the board image, so the saved still board never holds
// it; the rectangle is shrunk by one pixel so its 1-pixel outline stays inside the frame.
void paint_hand_selection_frame(QPainter& painter) {
    const QRect frame = hand_selection_frame();
    if (frame.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QColor tint = kSelectionBlue;
    tint.setAlpha(28);
    painter.setBrush(tint);
    painter.setPen(QPen(kSelectionBlue, 1));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.restore();
}
