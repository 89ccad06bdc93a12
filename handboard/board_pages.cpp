/*
 * Builds the board window's controls below the menus: the tool column, the component box frame, a
 * hidden back canvas and the front canvas with its note editor, the hint box and the three-page
 * settings tab. Controls get object names, so board_control and the handlers find them later by
 * name. Presses reach the handlers through on_event and on_left_press, and tool and setting
 * changes write straight into board(). The three pages are built in the order symbols, notes,
 * arrows, which is the order show_board_settings_page's indices rely on.
 */
#include "handboard/board_pages.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

#include "handboard/board_controls.h"
#include "handboard/board_handlers.h"
#include "handboard/board_menus.h"
#include "handboard/board_redraw.h"
#include "handboard/board_state.h"
#include "handboard/board_tools.h"
#include "handboard/board_window.h"
#include "model/model_state.h"
#include "panel/note_settings.h"
#include "panel/row_openers.h"
#include "panel/panel_widgets.h"
#include "panel/spinner.h"
#include "platform/canvas_widget.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "render/builtin_pictures.h"

namespace {

// colour_from_bgr reads the value in that order for the blue style sheets of the box and tool
// headings.
constexpr int kBoxBlue = 0xC08000;  // 0x00BBGGRR

QLabel* make_label(QWidget* parent, const char* name, const QString& text, QRect r) {
    auto* l = new QLabel(text, parent);
    // The object name is what board_control and set_board_text look the label up by.
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(r);
    return l;
}

// A page's usage text: wrapped, read from the top left.
QLabel* help_label(QWidget* parent, const char* name, const QString& text, QRect r) {
    QLabel* l = make_label(parent, name, text, r);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return l;
}

QLabel* clickable(QLabel* l) {
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// Only left presses reach the handler, with coordinates in w's own frame, rounded to whole pixels
// by toPoint.
void on_left_press(QWidget* w, std::function<void(int, int)> handler) {
    on_event(w, QEvent::MouseButtonPress, [handler](QEvent* e) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::LeftButton) handler(me->position().toPoint().x(), me->position().toPoint().y());
    });
}

QRadioButton* tool_radio(QWidget* parent, const char* name, const QString& text, int y, const char* tool) {
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(QString::fromUtf8(name));
    r->setProperty("hand_tool", true);
    r->setGeometry(5, y, 77, 24);
    // The tool name is held as a std::string in the lambda rather than as the char pointer.
    const std::string t = tool;
    QObject::connect(r, &QRadioButton::clicked, r, [t] {
        // current_tool is written before refresh_hand_box_buttons and switch_hand_tool run.
        board().current_tool = t;
        refresh_hand_box_buttons();
        switch_hand_tool(t);
    });
    return r;
}

QLabel* colour_strip(QWidget* parent, const char* name) {
    auto* strip = make_label(parent, name, QString(), QRect(2, 400, 130, 24));
    strip->setPixmap(QPixmap::fromImage(builtin_picture(kColourStripSmall)));
    // The press point is in the strip's own pixels, as pick_hand_colour_from_strip receives it.
    on_left_press(strip, [](int x, int y) { pick_hand_colour_from_strip(x, y); });
    return strip;
}

QGroupBox* page_group(QTabWidget* tabs, const char* name) {
    auto* page = new QWidget;
    auto* group = new QGroupBox(page);
    group->setObjectName(QString::fromUtf8(name));
    group->setGeometry(0, 0, 131, 480);
    // Tabs are captioned 1, 2, 3 in the order the pages are added.
    tabs->addTab(page, QString::number(tabs->count() + 1));
    return group;
}

// Measures the editor's text, or empty text when there is no editor, in note_font, and stores box
// size, padding and line height in board(). Newlines are turned into CR LF first, as in the
// textChanged handler. The editor takes the font always, but it is resized, focused and read for
// caret_point only while visible.
void remeasure_note_box() {
    BoardState& b = board();
    auto* box = board_control<QPlainTextEdit>(ctl::board::手绘注释编辑框);
    const std::string text = box ? box->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString() : "";
    measure_annotation_box(text, hand_back_canvas(), b.note_font, b.note_box_width, b.note_box_height, b.note_padding,
                           b.note_line_height);
    if (!box) return;
    box->setFont(qfont_from_font(b.note_font));
    if (!box->isVisible()) return;
    box->resize(b.note_box_width, b.note_box_height);
    box->setFocus();
    const QTextCursor typing = box->textCursor();
    QTextCursor start = typing;
    // The cursor moves to position 0 just long enough for cursorRect to give the first line's top
    // left, then the typing cursor is put back.
    start.setPosition(0);
    box->setTextCursor(start);
    b.caret_point = {box->cursorRect().left(), box->cursorRect().top()};
    box->setTextCursor(typing);
}

void toggle_list(ControlName list_name, ControlName label_name) {
    auto* list = board_control<QListWidget>(list_name);
    QWidget* label = board_control(label_name);
    if (!list || !label) return;
    list->setFocus();
    if (list->isHidden()) {
        // The list opens 10 px left of its label and 20 px below, raised over neighbouring
        // controls.
        list->move(label->x() - 10, label->y() + 20);
        list->show();
        list->raise();
    } else list->hide();
}

void toggle_style(ControlName caption_name, int Font::*style) {
    auto* caption = board_control<QLabel>(caption_name);
    if (!caption) return;
    // The caption's text is the state. "否" turns to "是" and sets the style to 1. Any other text
    // turns to "否" and sets it to 0. The box is then measured again for the new font.
    const bool on = caption->text() == QStringLiteral("否");
    caption->setText(on ? QStringLiteral("是") : QStringLiteral("否"));
    board().note_font.*style = on ? 1 : 0;
    remeasure_note_box();
}

void build_symbol_page(QTabWidget* tabs) {
    QGroupBox* g = page_group(tabs, ctl::board::手绘元件分组框.text);
    make_label(g, "名称标签", QStringLiteral("名称："), QRect(4, 34, 36, 16));
    auto* name = new QLineEdit(g);
    name->setObjectName(ctl::board::名称编辑框.q());
    name->setGeometry(40, 32, 88, 20);
    // The name box is read-only, but a left press on it opens the rename dialog.
    name->setReadOnly(true);
    name->setCursor(Qt::PointingHandCursor);
    make_label(g, "类别标签", QStringLiteral("类别："), QRect(4, 54, 36, 16));
    auto* kind = new QLineEdit(g);
    kind->setObjectName(ctl::board::类别编辑框.q());
    kind->setGeometry(40, 52, 88, 20);
    kind->setReadOnly(true);
    on_left_press(name, [](int, int) { open_hand_rename_dialog(); });
    struct Turn { const char* name; const char* text; HandTransform which; int y; };
    static const Turn kTurns[] = {{"顺时针标签", "顺时针旋转90度", HandTransform::Clockwise, 84},
                                  {"逆时针标签", "逆时针旋转90度", HandTransform::Anticlockwise, 106},
                                  {"左右翻标签", "左右翻转", HandTransform::LeftRight, 128},
                                  {"上下翻标签", "上下翻转", HandTransform::UpDown, 150}};
    for (const Turn& t : kTurns) {
        QLabel* l = clickable(make_label(g, t.name, QString::fromUtf8(t.text), QRect(8, t.y, 118, 20)));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Raised);
        l->setAlignment(Qt::AlignCenter);
        const HandTransform which = t.which;
        // Each raised label applies its transform to the selected symbol.
        on_left_press(l, [which](int, int) { transform_selected_hand_symbol(which); });
    }
    auto* help = help_label(g, ctl::board::手绘元说明标签.text, QString(), QRect(6, 182, 120, 287));
    // The long usage text shows whole above the colour strip, in a smaller face if it must.
    fit_text_to_label(help, 9, 278);
    auto* grid = make_label(g, ctl::board::手绘问对框.text, QString(), QRect(113, 8, 14, 14));
    grid->setPixmap(QPixmap::fromImage(builtin_picture(kTickPicture)));
    on_event(grid, QEvent::MouseButtonDblClick, [grid](QEvent*) {
        BoardState& b = board();
        // Any value other than 1 turns the grid on. The picture shows a tick while the grid is
        // shown and a question mark while it is hidden.
        b.grid_shown = b.grid_shown == 1 ? 0 : 1;
        grid->setPixmap(QPixmap::fromImage(builtin_picture(b.grid_shown ? kTickPicture : kQuestionPicture)));
        redraw_hand_board();
    });
    on_event(grid, QEvent::MouseMove, [](QEvent*) {
        // Hovering the switch explains it in the hint box.
        set_board_text(ctl::board::手绘提示超级编辑框,
                       "√图标代表显示虚线网格，双击可隐藏虚线网格并切换成？图标\r\n？图标代表隐藏虚线网格，双击可显示虚线网格并切换成√图标");
    });
    QLabel* strip = colour_strip(g, ctl::board::手绘元件彩条框.text);
    on_event(strip, QEvent::MouseMove, [](QEvent*) {
        const std::string& tool = board().current_tool;
        // The hint text depends on the current tool: one text each for arrow, note and wire, and
        // otherwise the brush usage text.
        set_board_text(ctl::board::手绘提示超级编辑框,
                       tool == "箭头"   ? "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。"
                       : tool == "注释" ? "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。"
                       : tool == "导线" ? "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。"
                                        : "颜料刷子用法： 导线按钮、注释按钮、箭头按钮均未按下时用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头可更改其颜色。\r\n取消颜料刷子： 在绘图区右击鼠标可切换到选择工具。");
    });
}

void build_note_page(QTabWidget* tabs) {
    QGroupBox* g = page_group(tabs, ctl::board::手绘注释分组框.text);
    BoardState& b = board();
    make_label(g, "手绘字体项标签", QStringLiteral("字体："), QRect(4, 32, 33, 20));
    // Face and size labels start from note_font. The label and its ▼ both open the list below.
    auto* face = clickable(make_label(g, ctl::board::手绘字体名标签.text, QString::fromStdString(b.note_font.face_name), QRect(37, 32, 72, 20)));
    face->setFrameShape(QFrame::StyledPanel);
    auto* face_drop = clickable(make_label(g, "手绘字体名下拉标签", QStringLiteral("▼"), QRect(110, 34, 17, 16)));
    make_label(g, "手绘字号项标签", QStringLiteral("字号："), QRect(4, 56, 33, 20));
    auto* size = clickable(make_label(g, ctl::board::手绘字体大小标签.text, QString::number(b.note_font.size), QRect(37, 56, 72, 20)));
    size->setFrameShape(QFrame::StyledPanel);
    auto* size_drop = clickable(make_label(g, "手绘字大小下拉标签", QStringLiteral("▼"), QRect(110, 58, 17, 16)));
    struct Style { const char* item; const char* item_text; ControlName caption; int Font::*style; int y; };
    static const Style kStyles[] = {{"粗体项标签", "是否粗体：", ctl::board::粗体标签, &Font::bold, 84},
                                    {"倾斜项标签", "是否倾斜：", ctl::board::倾斜标签, &Font::italic, 106},
                                    {"下划线项标签", "下划线：", ctl::board::下划线标签, &Font::underline, 128}};
    for (const Style& s : kStyles) {
        QLabel* item = clickable(make_label(g, s.item, QString::fromUtf8(s.item_text), QRect(4, s.y, 70, 20)));
        QLabel* caption = clickable(make_label(g, s.caption.text, QStringLiteral("否"), QRect(80, s.y, 30, 20)));
        const ControlName name = s.caption;
        int Font::*style = s.style;
        // The item label and its 是/否 caption both toggle the same style.
        for (QLabel* l : {item, caption}) on_left_press(l, [name, style](int, int) { toggle_style(name, style); });
    }
    help_label(g, "注释说明标签",
                            QStringLiteral("  单击绘图区可在相应位置输入注释文字。\n  注释文字字体可在注释字体设置面板中可预先设置或在输入过程中设置。\n"
                                           "  注释文字颜色可通过点击彩条设置，可预先设置也可在输入过程中设置。\n  右击绘图区可停止文字输入，再次右击绘图区可结束注释并切换到选择工具。"),
                            QRect(6, 160, 120, 230));
    colour_strip(g, ctl::board::手绘注释彩条框.text);

    auto* faces = new QListWidget(g);
    faces->setObjectName(ctl::board::手绘字体名列表框.q());
    faces->addItems(installed_font_families());
    faces->resize(120, 150);
    faces->hide();
    auto* sizes = new QListWidget(g);
    sizes->setObjectName(ctl::board::手绘字体大小列表框.q());
    // Sizes are limited to these four entries; the click handler reads the chosen one back with
    // toInt.
    sizes->addItems({QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11")});
    sizes->resize(72, 80);
    sizes->hide();
    for (QLabel* l : {face, face_drop}) on_left_press(l, [](int, int) { toggle_list(ctl::board::手绘字体名列表框, ctl::board::手绘字体名标签); });
    for (QLabel* l : {size, size_drop}) on_left_press(l, [](int, int) { toggle_list(ctl::board::手绘字体大小列表框, ctl::board::手绘字体大小标签); });
    QObject::connect(faces, &QListWidget::itemClicked, faces, [faces, face](QListWidgetItem* item) {
        // A pick stores the face in note_font, shows it on the label, measures the box again and
        // hides the list.
        board().note_font.face_name = item->text().toStdString();
        face->setText(item->text());
        remeasure_note_box();
        faces->hide();
    });
    QObject::connect(sizes, &QListWidget::itemClicked, sizes, [sizes, size](QListWidgetItem* item) {
        board().note_font.size = item->text().toInt();
        size->setText(item->text());
        remeasure_note_box();
        sizes->hide();
    });
    // A list that loses the focus hides, so clicking elsewhere closes it.
    for (QListWidget* list : {faces, sizes}) on_event(list, QEvent::FocusOut, [list](QEvent*) { list->hide(); });
}

struct ValueRowNames {
    const char* label;
    const char* caption;
    const char* box;
    const char* spinner;
};
// A caption, a read-only box showing a setting's value and the spinner that steps it.
void value_row(QWidget* g, int y, const ValueRowNames& n, void (*step)(int)) {
    make_label(g, n.label, QString::fromUtf8(n.caption), QRect(4, y, 50, 20));
    auto* box = new QLineEdit(g);
    box->setObjectName(QString::fromUtf8(n.box));
    box->setGeometry(56, y, 40, 20);
    box->setReadOnly(true);
    auto* spin = new Spinner(QString::fromUtf8(n.spinner), g);
    spin->setGeometry(98, y, 17, 20);
    // The box only shows the value; the step function receives the spinner's steps and is what
    // changes it.
    spin->on_step = step;
}

void build_arrow_page(QTabWidget* tabs) {
    QGroupBox* g = page_group(tabs, ctl::board::手绘箭头分组框.text);
    auto* sample = new CanvasWidget(ctl::board::手绘箭头画板.q(), g);
    sample->setGeometry(8, 30, 57, 32);
    sample->sync_canvas_size();
    // The sample arrow canvas starts white.
    sample->canvas().clear(0xFFFFFF);
    auto* type = new Spinner(QStringLiteral("手绘箭头调节器"), g);
    type->setGeometry(70, 30, 17, 32);
    // The arrow type has no value box, only this spinner.
    type->on_step = [](int s) { step_hand_arrow_type(s); };
    value_row(g, 72, {"手绘箭刃项标签", "箭刃长：", ctl::board::手绘箭刃编辑框.text, "手绘箭刃调节器"}, step_hand_arrow_blade);
    value_row(g, 98, {"手绘箭柄项标签", "箭柄粗：", ctl::board::手绘箭柄编辑框.text, "手绘箭粗调节器"}, step_hand_arrow_shaft);
    help_label(g, "箭头说明标签",
                            QStringLiteral("  画箭头：单击箭头按钮，在绘图区按下并拖动鼠标即可画箭头。\n  结束画箭头：右击绘图区可停止画箭头，并切换到选择工具。\n"
                                           "  画箭头前，可在箭头设置面板中预设箭头类型、箭刃长、箭柄粗细，点击彩条可预设箭头颜色。\n  "),
                            QRect(6, 130, 120, 240));
    colour_strip(g, ctl::board::手绘箭头彩条框.text);
}

void build_canvases(QWidget* w) {
    auto* back = new CanvasWidget(ctl::board::后绘画板.q(), w);
    // Both canvases share one rectangle, 621 × 502 at (84, 68). The back one stays hidden, and its
    // ImageCanvas is handed to set_hand_canvases with the front widget.
    back->setGeometry(84, 68, 621, 502);
    back->sync_canvas_size();
    back->hide();
    auto* front = new CanvasWidget(ctl::board::前绘画板.q(), w);
    front->setGeometry(84, 68, 621, 502);
    front->sync_canvas_size();
    // Strong focus lets the canvas take and lose the focus, so on_focus_lost can end a wire in
    // progress.
    front->setFocusPolicy(Qt::StrongFocus);
    set_hand_canvases(&back->canvas(), front);
    // Presses go on for buttons 1 and 2 only; releases and double clicks for button 1 only.
    front->on_press = [](const CanvasMouse& m) {
        if (m.button == 1) handle_hand_canvas_left_press(m.x, m.y);
        else if (m.button == 2) handle_hand_canvas_right_press();
    };
    front->on_move = [](const CanvasMouse& m) { handle_hand_canvas_mouse_move(m.x, m.y); };
    front->on_release = [](const CanvasMouse& m) {
        if (m.button == 1) handle_hand_canvas_left_release(m.x, m.y);
    };
    front->on_double_click = [](const CanvasMouse& m) {
        if (m.button == 1) handle_hand_canvas_double_click(m.x, m.y);
    };
    front->on_focus_lost = [] { handle_hand_canvas_lost_focus(); };
    // A resize triggers no handler.
    front->on_resized = [] {};
    front->on_paint_over = [](QPainter& p) { paint_hand_selection_frame(p); };

    // The note editor sits on the front canvas, transparent, frameless, without scroll bars and
    // with no document margin. The text thus lies where measure_annotation_box measured it.
    auto* note = new QPlainTextEdit(front);
    note->setObjectName(ctl::board::手绘注释编辑框.q());
    note->setFrameShape(QFrame::NoFrame);
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setStyleSheet(QStringLiteral("background: transparent;"));
    note->document()->setDocumentMargin(0);
    note->hide();
    QObject::connect(note, &QPlainTextEdit::textChanged, note, [note] {
        BoardState& b = board();
        int padding = 0, line = 0;
        // Padding and line height go to locals and are dropped here. Only width and height are
        // stored, and the editor is resized to them as the text grows.
        measure_annotation_box(note->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString(),
                               hand_back_canvas(), b.note_font, b.note_box_width, b.note_box_height, padding, line);
        note->resize(b.note_box_width, b.note_box_height);
    });
    on_event(note, QEvent::MouseButtonPress, [](QEvent* e) {
        // Only a right press stops typing and stores the note.
        if (static_cast<QMouseEvent*>(e)->button() != Qt::RightButton) return;
        board().note_typing = 0;
        commit_hand_note_edit();
    });
}

}  // namespace

void build_hand_board_controls(QWidget* w) {
    // The menus and toolbar come first; the rest of the window is built under them.
    build_hand_board_menus(w);
    auto* tools_head = make_label(w, "工具箱顶标签", QStringLiteral("工具箱"), QRect(4, 74, 79, 20));
    tools_head->setAlignment(Qt::AlignCenter);
    // Lowered so it lies behind the tool heading and the radio buttons.
    make_label(w, "工具箱底标签", QString(), QRect(0, 72, 86, 104))->lower();
    tool_radio(w, ctl::board::手绘_选择.text, QStringLiteral("选择"), 98, "");
    tool_radio(w, "手绘_删除", QStringLiteral("删除"), 122, "删除元件及导线");
    tool_radio(w, ctl::board::手绘_导线.text, QStringLiteral("导线"), 146, "导线");
    auto* wire_line = make_label(w, ctl::board::手绘导线标签.text, QString(), QRect(44, 156, 30, 2));
    wire_line->setStyleSheet(QStringLiteral("background-color: #000000;"));
    // The wire sample acts like the wire radio button. setChecked does not emit clicked, so
    // tool_radio's handler does not run a second time.
    on_left_press(wire_line, [](int, int) {
        board().current_tool = "导线";
        switch_hand_tool("导线");
        if (auto* r = board_control<QRadioButton>(ctl::board::手绘_导线)) r->setChecked(true);
        refresh_hand_box_buttons();
    });
    const QString blue = QStringLiteral("background-color: %1; color: white;").arg(colour_from_bgr(kBoxBlue).name());
    // 24 × 14 + 36 = 372 px tall, lowered behind the box's other controls.
    auto* box_frame = make_label(w, ctl::board::元件箱底标签.text, QString(), QRect(0, 192, 86, 24 * 14 + 36));
    box_frame->setStyleSheet(blue);
    box_frame->lower();
    auto* box_head = make_label(w, "元件箱顶标签", QStringLiteral("\n元件箱"), QRect(4, 193, 56, 26));
    box_head->setStyleSheet(blue);
    tools_head->setStyleSheet(blue);
    auto* paging = make_label(w, ctl::board::手绘上下标签.text, QString(), QRect(62, 194, 23, 24));
    // A press on this label pages the component box.
    on_left_press(paging, [](int, int) { page_hand_component_box(); });

    build_canvases(w);

    auto* hint = new QTextEdit(w);
    hint->setObjectName(ctl::board::手绘提示超级编辑框.q());
    hint->setGeometry(4, 576, 825, 40);
    hint->setReadOnly(true);
    // A QTextEdit takes its mouse presses on the viewport, so the press that stores the note being
    // typed is caught there.
    on_left_press(hint->viewport(), [](int, int) {
        board().note_typing = 0;
        commit_hand_note_edit();
    });

    auto* tabs = new QTabWidget(w);
    tabs->setObjectName(ctl::board::手绘选择夹.q());
    // The settings tabs sit right of the canvas, at x 710.
    tabs->setGeometry(710, 62, 135, 528);
    build_symbol_page(tabs);
    build_note_page(tabs);
    build_arrow_page(tabs);

    // The note font starts as the hint box's, 9-point song face; padding and line height are measured.
    BoardState& b = board();
    // The labels show the starting font, and measuring now leaves box size, padding and line
    // height in board() before the first note is typed.
    set_board_text(ctl::board::手绘字体名标签, b.note_font.face_name);
    set_board_text(ctl::board::手绘字体大小标签, std::to_string(b.note_font.size));
    remeasure_note_box();
}
