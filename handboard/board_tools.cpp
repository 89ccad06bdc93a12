/*
 * Carries out the board's tool, colour, note, arrow-setting, symbol-transform and undo commands,
 * all working on the shared board() state and the drawing in model(). Switching tool first ends
 * any wire being drawn and commits a typed note, so the drawing never loses work when the tool
 * changes. Then it adapts the settings tab, the pointers and the hint. Each command that changes
 * the drawing redraws it and then pushes an undo snapshot, which also marks the window modified.
 * Undo restores the snapshot below the top one, because the top always holds the current drawing.
 * The arrow settings are read from their edit boxes, stepped, clamped, written back, stored in the
 * settings store and shown in the sample canvas.
 */
#include "handboard/board_tools.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "handboard/board_controls.h"
#include "handboard/board_grid.h"
#include "handboard/board_handlers.h"
#include "handboard/board_redraw.h"
#include "handboard/board_state.h"
#include "handboard/connectivity.h"
#include "handboard/symbol_table.h"
#include "model/experiment_text.h"
#include "model/kinds.h"
#include "model/model_state.h"
#include "panel/arrow_settings.h"
#include "panel/note_settings.h"
#include "panel/settings_panel.h"
#include "platform/canvas_widget.h"
#include "platform/cursors.h"
#include "platform/dialogs.h"
#include "platform/pictures.h"
#include "platform/settings_store.h"
#include "render/builtin_pictures.h"
#include "render/drawing_primitives.h"

namespace {

// Hints that switch_hand_tool writes into the hint box: select for the empty tool, then wire,
// delete, and placing for any other box tool.
const char* const kSelectHint =
    "选择工具用于选择元件、移动元件、移动注释文字、移动箭头、移动绘图区、操作开关开合等。右击绘图区可快速切换到选择工具。";
const char* const kWireHint =
    "绘制导线：点击导线工具，单击元件或导线连接点，移动鼠标画线，每到导线转折点或新连接点单击确认，不单击连接点视为跨过，"
    "右击鼠标结束画线。\r\n停止画线：画线结束右击绘图区可取消导线工具，切换到选择工具。   导线颜色：画线前点击右下角彩条可预设导线颜色。";
const char* const kDeleteHint =
    "删除工具用法：单击某元件、导线、注释、箭头，可将其删除。双击空白处可删除所有导线、注释文字、箭头。\r\n"
    "取消删除工具：在绘图区空白处右击鼠标可切换到选择工具。";
const char* const kPlaceHint =
    "放置元件：点击元件按钮，移动鼠标到绘图区点击，在点击处放置元件；放置毕再点击当前元件设置栏中操作项可翻转、旋转元件。\r\n"
    "停止放置：右击绘图区可停止放置，并切换到选择工具。";

// Brush pointer, used for the colour strips and the colour tool; the eraser pointer goes on the
// canvas under the delete tool.
QCursor brush_cursor() { return picture_cursor(builtin_picture(kBrushCursor), kBrushHotX, kBrushHotY, 0xFFFFFF); }
QCursor eraser_cursor() { return picture_cursor(builtin_picture(kEraserCursor), kEraserHotX, kEraserHotY, 0xFFFFFF); }

// Without a board window board_control finds nothing, and the pointer is left alone.
void set_cursor(ControlName name, const QCursor& cursor) {
    if (QWidget* w = board_control(name)) w->setCursor(cursor);
}

void set_hint(const std::string& text) { set_board_text(ctl::board::手绘提示超级编辑框, text); }

// Unchecks the tool radios and the box buttons (they share one exclusive group).
void uncheck_tool_buttons() {
    // Only buttons carrying the "hand_tool" property are touched; make_box_button sets it on every
    // box button. A checked auto-exclusive button ignores setChecked(false) in Qt, so exclusivity
    // is lifted for the call and then restored.
    QWidget* w = hand_board_window();
    if (!w) return;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>(QString(), Qt::FindChildrenRecursively)) {
        if (!b->property("hand_tool").isValid()) continue;
        const bool exclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(exclusive);
    }
}

void check_button(ControlName name) {
    if (auto* b = board_control<QAbstractButton>(name)) b->setChecked(true);
}

QPlainTextEdit* note_box() { return board_control<QPlainTextEdit>(ctl::board::手绘注释编辑框); }

void store_int(const char* key, int value) {
    SettingsStore::write(QString::fromLatin1(key), QString::number(value));
}

// Reads the number shown in a label or line edit, truncating it, so "12.7" gives 12. Text that is
// not a number reads as 0. The fallback applies only when the control is missing or is neither
// kind.
int box_number(ControlName name, int fallback) {
    QWidget* w = board_control(name);
    if (auto* l = qobject_cast<QLabel*>(w)) return static_cast<int>(l->text().toDouble());
    if (auto* e = qobject_cast<QLineEdit*>(w)) return static_cast<int>(e->text().toDouble());
    return fallback;
}

void show_shaft_limit(int limit) {
    set_hint("当前箭刃长对应的箭柄粗上限值为" + std::to_string(limit) + "。");
}

}  // namespace

// The tool string picks the page: "箭头" shows settings page 2, "注释" page 1, and any other tool page
// 0. Only "注释" turns note typing on.
void switch_hand_tool(const std::string& tool) {
    // A wire being drawn ends where it is before another tool takes over, as when the canvas
    // loses the focus: a drawing saved or pushed meanwhile never names a wire it lacks.
    if (board().wire_in_progress == 1) finish_hand_wire();
    commit_hand_note_edit();
    BoardState& b = board();
    b.note_typing = tool == "注释" ? 1 : 0;
    if (tool == "箭头") {
        show_board_settings_page(2);
        set_cursor(ctl::board::前绘画板, standard_cursor(StandardCursor::Arrow));
        set_cursor(ctl::board::手绘箭头彩条框, standard_cursor(StandardCursor::Arrow));
        set_hint("");
        draw_hand_arrow_sample(false);
    } else if (tool == "注释") {
        show_board_settings_page(1);
        set_cursor(ctl::board::前绘画板, standard_cursor(StandardCursor::Text));
        set_cursor(ctl::board::手绘注释彩条框, standard_cursor(StandardCursor::Arrow));
        set_hint("");
    } else {
        show_board_settings_page(0);
        // An empty tool is the select tool, "导线" the wire tool and "删除元件及导线" the delete tool. Any
        // other string is a box symbol being placed, which gets the arrow pointer and the placing
        // hint.
        const bool select = tool.empty();
        const bool wire = tool == "导线";
        const bool erase = tool == "删除元件及导线";
        set_cursor(ctl::board::前绘画板, select  ? standard_cursor(StandardCursor::Hand)
                               : erase ? eraser_cursor()
                                       : standard_cursor(StandardCursor::Arrow));
        set_cursor(ctl::board::手绘元件彩条框, wire ? standard_cursor(StandardCursor::Arrow) : brush_cursor());
        set_hint(select ? kSelectHint : wire ? kWireHint : erase ? kDeleteHint : kPlaceHint);
    }
}

// The tool is cleared and the select radio checked before switch_hand_tool runs, so the buttons
// and board().current_tool agree when the window is adapted.
void select_hand_pointer_tool() {
    board().current_tool.clear();
    uncheck_tool_buttons();
    check_button(ctl::board::手绘_选择);
    commit_hand_note_edit();
    switch_hand_tool("");
}

// Only a visible box holds a note being typed. Hiding it first means a second call finds nothing
// to commit.
void commit_hand_note_edit() {
    QPlainTextEdit* box = note_box();
    if (!box || !box->isVisible()) return;
    box->hide();
    // Qt's line breaks become "\r\n", the form the drawing's notes use.
    const std::string text = box->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
    // Read before the clear, which shrinks the box to an empty note's size.
    const QSize size = box->size();
    box->clear();
    std::string bare = text;
    // Only space characters are ignored here, so a note of nothing but spaces is dropped without
    // an undo step.
    std::erase(bare, ' ');
    if (bare.empty()) return;
    BoardState& b = board();
    Annotation a;
    // The position is stored against the grid origin and shifted by the caret offset. For example,
    // a box at x 200 with grid_left 20 and caret x 3 gives a.x = 183.
    a.x = box->x() - b.grid_left + b.caret_point.x;
    a.y = box->y() - b.grid_top + b.caret_point.y;
    // For example, a box 120 wide with padding 4 and caret x 3 gives a width of 119.
    a.width = size.width() - b.note_padding + b.caret_point.x;
    a.height = size.height() - 8;
    a.text = text;
    a.font = b.note_font;
    a.text_padding = b.note_padding;
    a.line_height = b.note_line_height;
    a.colour = b.current_colour;
    model().hand_annotations.push_back(a);
    redraw_hand_board();
    push_hand_undo_snapshot();
}

// A point outside the strip keeps the colour, but the wire label, the note text colour and the
// arrow sample are still refreshed with it.
void pick_hand_colour_from_strip(int x, int y) {
    BoardState& b = board();
    const QImage& strip = builtin_picture(kColourStripSmall);
    if (!strip.isNull() && strip.valid(x, y)) b.current_colour = bgr_from_colour(strip.pixelColor(x, y));
    if (QWidget* line = board_control(ctl::board::手绘导线标签))
        line->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour_from_bgr(b.current_colour).name()));
    if (QPlainTextEdit* box = note_box()) {
        QPalette pal = box->palette();
        pal.setColor(QPalette::Text, colour_from_bgr(b.current_colour));
        box->setPalette(pal);
    }
    // Under any tool other than wire, note or arrow, picking a colour makes the colour tool "染色"
    // current. It gets the brush pointer and no checked tool button.
    if (b.current_tool != "导线" && b.current_tool != "注释" && b.current_tool != "箭头") {
        b.current_tool = "染色";
        set_cursor(ctl::board::前绘画板, brush_cursor());
        uncheck_tool_buttons();
    }
    draw_hand_arrow_sample(false);
}

// With clear the sample is painted white first. Without it the arrow is drawn over whatever the
// sample already shows.
void draw_hand_arrow_sample(bool clear) {
    auto* sample = board_control<CanvasWidget>(ctl::board::手绘箭头画板);
    if (!sample) return;
    const BoardState& b = board();
    if (clear) sample->canvas().clear(0xFFFFFF);
    draw_arrow(sample->canvas(), b.arrow_type, b.current_colour, b.arrow_blade, b.arrow_shaft, 0, 16, 48, 0);
    sample->update();
}

// The type cycles through 0 and 1 only: 1 + 1 wraps to 0 and 0 − 1 wraps to 1.
void step_hand_arrow_type(int step) {
    BoardState& b = board();
    b.arrow_type += step;
    if (b.arrow_type > 1) b.arrow_type = 0;
    if (b.arrow_type < 0) b.arrow_type = 1;
    store_int("SHJLX", b.arrow_type);
    draw_hand_arrow_sample(true);
}

// The blade is stepped from the edit box's value and kept within 10..30, so 30 + 1 stays 30. A
// shaft above the limit for the new blade is cut down to that limit in the box and the state.
void step_hand_arrow_blade(int step) {
    BoardState& b = board();
    const int v = std::clamp(box_number(ctl::board::手绘箭刃编辑框, b.arrow_blade) + step, 10, 30);
    b.arrow_blade = v;
    set_board_text(ctl::board::手绘箭刃编辑框, std::to_string(v));
    store_int("SHJRC", v);
    const int limit = shaft_width_limit(v);
    if (box_number(ctl::board::手绘箭柄编辑框, b.arrow_shaft) > limit) {
        set_board_text(ctl::board::手绘箭柄编辑框, std::to_string(limit));
        b.arrow_shaft = limit;
    }
    draw_hand_arrow_sample(true);
    show_shaft_limit(limit);
}

// The shaft is kept between 1 and the current blade's limit, so 1 − 1 gives 1.
void step_hand_arrow_shaft(int step) {
    BoardState& b = board();
    const int limit = shaft_width_limit(b.arrow_blade);
    int v = box_number(ctl::board::手绘箭柄编辑框, b.arrow_shaft) + step;
    if (v <= 0) v = 1;
    if (v > limit) v = limit;
    b.arrow_shaft = v;
    set_board_text(ctl::board::手绘箭柄编辑框, std::to_string(v));
    store_int("SHJBC", v);
    draw_hand_arrow_sample(true);
    show_shaft_limit(limit);
}

// When running_numbers_left refuses n more ids, the user is told why and the caller must not go
// on. With cutting set, the message adds that the symbol's cut of a wire was not made.
bool hand_wire_ids_left(int n, bool cutting) {
    if (running_numbers_left(model().hand_wire_counter, n)) return true;
    std::string text = numbers_used_up_message("导线");
    if (cutting) text += "元件接到导线中间要把导线分成两段，这一步没有完成。";
    show_message(QString::fromStdString(text), QStringLiteral("提示："), MsgIcon::Information);
    return false;
}

// Switching to the pointer tool first also commits any typed note before the symbol changes. An
// index outside 1..size does nothing.
void transform_selected_hand_symbol(HandTransform which) {
    select_hand_pointer_tool();
    ModelState& m = model();
    if (m.hand_selected < 1 || m.hand_selected > static_cast<int>(m.hand_components.size())) return;
    Component& c = at1(m.hand_components, m.hand_selected);
    int code = 0;
    switch (which) {
        case HandTransform::Clockwise: code = rotate_shape_code_cw(c.frame_or_shape); break;
        case HandTransform::Anticlockwise: code = rotate_shape_code_ccw(c.frame_or_shape); break;
        case HandTransform::LeftRight: code = flip_shape_code_left_right(c.frame_or_shape); break;
        case HandTransform::UpDown: code = flip_shape_code_up_down(c.frame_or_shape); break;
    }
    if (code == 0) return;  // a code no table knows keeps its picture rather than losing it
    // The ids needed for the wires cut at the symbol's cell are checked before anything changes,
    // so a refusal leaves the symbol connected as it was.
    if (!hand_wire_ids_left(hand_wire_cuts_at({c.x, c.y}), true)) return;
    // The terminals are detached under the old shape and reconnected under the new one. The switch
    // state follows from the new code.
    detach_hand_part_terminals(m.hand_selected);
    c.frame_or_shape = code;
    c.state = shape_code_switch_state(code);
    reconnect_hand_part(m.hand_selected);
    redraw_hand_board();
    push_hand_undo_snapshot();
}

// The window title holds Qt's "[*]" placeholder, so setWindowModified shows or hides the mark.
void set_hand_board_modified(bool modified) {
    board().modified = modified;
    if (QWidget* w = hand_board_window()) w->setWindowModified(modified);
}

// The snapshot holds the whole board drawing as circuit text plus the selected index. Every push
// marks the drawing modified.
void push_hand_undo_snapshot() {
    ModelState& m = model();
    UndoSnapshot s;
    s.set_text("操作文本", serialise_circuit_text(Surface::Board));
    s.set_int("当前手绘元件号", m.hand_selected);
    m.hand_undo_stack.push(s);
    set_hand_board_modified(true);
}

void undo_hand_board() {
    ModelState& m = model();
    UndoStack& stack = m.hand_undo_stack;
    // With one snapshot or none there is nothing below the current drawing, so the board is
    // emptied and the stack cleared.
    if (stack.size() <= 1) {
        reset_hand_board();
        stack.clear();
        set_hand_board_modified(true);
        return;
    }
    const UndoSnapshot top = stack.below_top();
    // A snapshot that cannot be read leaves the drawing as it stands rather than emptying it.
    if (!replace_with_circuit_text(top.text("操作文本"), Surface::Board, reset_hand_board)) return;
    stack.pop();
    set_hand_board_modified(true);
    m.hand_selected = top.integer("当前手绘元件号");
    // A stored index past the restored list selects nothing, and the settings panel is then left
    // unfilled.
    if (m.hand_selected > static_cast<int>(m.hand_components.size())) m.hand_selected = 0;
    redraw_hand_board();
    if (m.hand_selected > 0) fill_settings_panel(Surface::Board, m.hand_selected);
}

// The drawing is not redrawn here; reset_hand_board does that.
void clear_hand_drawing() {
    ModelState& m = model();
    m.hand_selected = 0;
    m.hand_wire_counter = 0;
    m.hand_type_counters.fill(0);
    m.hand_components.clear();
    m.hand_wires.clear();
    m.hand_junctions.clear();
    m.hand_annotations.clear();
    m.hand_arrows.clear();
}

// The note box is emptied before the drawing is cleared and hidden afterwards, so a later
// commit_hand_note_edit finds nothing to turn into a note.
void reset_hand_board() {
    if (QPlainTextEdit* box = note_box()) box->clear();
    for (ControlName name : {ctl::board::名称编辑框, ctl::board::类别编辑框}) set_board_text(name, "");
    BoardState& b = board();
    clear_hand_drawing();
    show_board_settings_page(0);
    b.wire_being_drawn.points.clear();
    b.wire_in_progress = 0;
    b.gesture = gesture::None{};
    if (QPlainTextEdit* box = note_box()) box->hide();
    redraw_hand_board();
}
