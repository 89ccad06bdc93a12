#include "diagram/window/diagram_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "diagram/builder/simplified_diagram.h"
#include "diagram/window/diagram_state.h"
#include "diagram/window/sheet_painter.h"
#include "model/model_state.h"
#include "platform/canvas_widget.h"
#include "platform/control_names.h"
#include "platform/dialogs.h"
#include "platform/window_placement.h"

namespace {

class DiagramWindow;
QPointer<DiagramWindow> g_window;

// Builds from the current source; the window counts as valid while its last build was drawn.
int build_and_mark_valid() {
    DiagramState& st = diagram_state();
    const int refused = build_simplified_diagram(st.diagram_source);
    st.diagram_window_valid = refused == 0 ? 1 : 0;
    return refused;
}

// The designed form: the window 447 × 381 at (50, 50), outer sizes; the bottom row follows the
// window's height. Its frame took 8 pixels of the width and 34 of the height, so the client area
// is the form's size less these, whatever frame the window manager draws.
constexpr int kFormLeft = 50, kFormTop = 50;
constexpr int kFormWidth = 447, kFormHeight = 381;
constexpr int kFormFrameWidth = 8, kFormFrameHeight = 34;

class DiagramWindow : public QWidget {
public:
    DiagramWindow() {
        setObjectName(QStringLiteral("diagram_window"));
        setWindowTitle(QStringLiteral("简化电路图"));
        setAttribute(Qt::WA_DeleteOnClose);
        // The canvas keeps the whole picture; where the screen is too small for it, it scrolls.
        scroll_ = new QScrollArea(this);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setWidgetResizable(false);
        canvas_ = new CanvasWidget(ctl::diagram::电路图画板.q());
        canvas_->resize(432, 304);
        scroll_->setWidget(canvas_);
        scroll_->setGeometry(4, 4, 432, 304);
        canvas_->installEventFilter(this);
        label_ = new QLabel(QStringLiteral("电源正极指向："), this);
        label_->setObjectName(ctl::diagram::电源方向标签.q());
        label_->setGeometry(8, 318, 80, 24);
        combo_ = new QComboBox(this);
        combo_->setObjectName(ctl::diagram::电源方向组合框.q());
        combo_->addItems({QStringLiteral("左侧"), QStringLiteral("右侧")});
        combo_->setGeometry(88, 320, 56, 20);
        refresh_ = new QPushButton(QStringLiteral("刷 新"), this);
        refresh_->setObjectName(ctl::diagram::刷新按钮.q());
        refresh_->setGeometry(268, 316, 64, 27);
        save_ = new QPushButton(QStringLiteral("保 存"), this);
        save_->setObjectName(ctl::diagram::保存按钮.q());
        save_->setGeometry(350, 316, 64, 27);
        resize(kFormWidth - kFormFrameWidth, kFormHeight - kFormFrameHeight);
        place_window_frame(this, kFormLeft, kFormTop);
        connect(refresh_, &QPushButton::clicked, this, [] { rebuild(); });
        connect(save_, &QPushButton::clicked, this, [] {
            if (diagram_hooks().save_canvas_picture) diagram_hooks().save_canvas_picture(3);
        });
        connect(combo_, &QComboBox::activated, this, [](int item) {
            if (item == 0 || item == 1) diagram_state().power_direction = item;
            rebuild();
        });
    }

    CanvasWidget* canvas() { return canvas_; }
    QComboBox* combo() { return combo_; }

    // The size handler, on the form's outer size: the canvas fills the window but for the
    // bottom row.
    void lay_out(int client_w, int client_h) {
        const int w = client_w + kFormFrameWidth, h = client_h + kFormFrameHeight;
        scroll_->setGeometry(4, 4, std::max(0, w - 15), std::max(0, h - 77));
        fit_canvas();
        refresh_->move(w - 179, h - 65);
        save_->move(w - 97, h - 65);
        label_->move(label_->x(), h - 65 + 2);
        combo_->move(combo_->x(), h - 65 + 4);
    }

    // The driver sizes the window for its canvas; where the screen's available area cannot hold
    // it, the window takes what it can and the canvas scrolls. The size handler then lays out
    // the controls.
    void size_for_canvas(int cw, int ch) {
        picture_size_ = QSize(cw, ch);
        fit_to_screen();
    }

    void close_later() {
        closing_ = true;
        QTimer::singleShot(0, this, [this] { close(); });
    }
    bool closing() const { return closing_; }

protected:
    // The canvas takes no wheel of its own here: the wheel scrolls the diagram.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == canvas_ && e->type() == QEvent::Wheel) {
            QCoreApplication::sendEvent(scroll_->viewport(), e);
            return true;
        }
        return QWidget::eventFilter(watched, e);
    }

    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        refit_once_framed();
    }
    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        refit_once_framed();
    }

    void resizeEvent(QResizeEvent*) override {
        lay_out(width(), height());
        put_back_picture();
    }

    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange) {
            DiagramState& st = diagram_state();
            if (st.diagram_window_was_minimised == 1 && !isMinimized()) {
                put_back_picture();
                st.diagram_window_was_minimised = 0;
            } else if (isMinimized()) {
                st.diagram_window_was_minimised = 1;
            }
        }
        QWidget::changeEvent(e);
    }

    void closeEvent(QCloseEvent* e) override {
        // A window that was replaced while its close was pending leaves the new one's data alone.
        if (g_window == this || g_window.isNull()) {
            DiagramState& st = diagram_state();
            st.diagram_window_valid = 0;
            st.diagram_picture = QImage();
            st.three_terminal_cases.clear();
            focus_source_canvas(st.diagram_source);
        }
        QWidget::closeEvent(e);
    }

private:
    static void rebuild() { build_and_mark_valid(); }

    // The canvas shows the last build's picture again (after a restore or a resize wiped it).
    void put_back_picture() {
        const QImage& picture = diagram_state().diagram_picture;
        if (picture.isNull()) return;
        QPainter(&canvas_->canvas().image()).drawImage(0, 0, picture);
        canvas_->update();
    }

    static void focus_source_canvas(Surface source) {
        const QString name = (source == Surface::Board ? ctl::board::前绘画板 : ctl::显示画板).q();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == g_window) continue;
            if (auto* w = top->findChild<QWidget*>(name)) {
                w->setFocus();
                return;
            }
        }
    }

    // The window's client size for the picture: the form's size for it, or as much as the
    // screen's available area holds, with room for the scroll bars it then needs.
    void fit_to_screen() {
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
        const QSize room = largest_client_size(this);
        int w = picture_size_.width() + 15 - kFormFrameWidth;
        int h = picture_size_.height() + model().caption_height_adjust + 77 - kFormFrameHeight;
        if (w > room.width()) h += bar;
        if (h > room.height()) w += bar;
        w = std::min(w, room.width());
        h = std::min(h, room.height());
        fitted_margins_ = frame_margins();
        resize(w, h);
        lay_out(w, h);
        keep_window_on_screen(this);
    }

    QMargins frame_margins() const {
        const QRect frame = frameGeometry(), client = geometry();
        return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                frame.bottom() - client.bottom()};
    }

    // The size was fitted before the window manager framed the window: fit it again to the
    // frame it really has.
    void refit_once_framed() {
        const QMargins m = frame_margins();
        if (!m.isNull() && m != fitted_margins_ && !closing_) fit_to_screen();
    }

    // The canvas is the picture's size, or the visible part of the scroll area where that is
    // larger, so a window enlarged by hand shows white around the picture and no scroll bars.
    void fit_canvas() {
        const QSize area = scroll_->size();
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
        bool across = picture_size_.width() > area.width();
        const bool down = picture_size_.height() > area.height() - (across ? bar : 0);
        across = picture_size_.width() > area.width() - (down ? bar : 0);
        const QSize seen(area.width() - (down ? bar : 0), area.height() - (across ? bar : 0));
        canvas_->resize(picture_size_.expandedTo(seen));
        canvas_->sync_canvas_size();
    }

    QScrollArea* scroll_ = nullptr;
    CanvasWidget* canvas_ = nullptr;
    QSize picture_size_{432, 304};
    QMargins fitted_margins_;
    QLabel* label_ = nullptr;
    QComboBox* combo_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QPushButton* save_ = nullptr;
    bool closing_ = false;
};

void refuse(const char* text, const char* title) {
    show_message(QString::fromUtf8(text), QString::fromUtf8(title), MsgIcon::Information);
    // The window goes once the handler that asked for the build has returned.
    if (g_window) {
        g_window->close_later();
        g_window = nullptr;
    }
}

// The caption names the source the diagram was made from.
void show_source_in_caption(Surface source) {
    g_window->setWindowTitle(source == Surface::Board ? QStringLiteral("手绘图生成简化电路图")
                                                      : QStringLiteral("实物图生成简化电路图"));
}

// The window's creation: start-up values, then the first build.
void create_diagram_window() {
    DiagramState& st = diagram_state();
    g_window = new DiagramWindow;
    st.power_direction = 0;
    st.diagram_unit_width = 96;
    st.diagram_unit_height = 56;
    g_window->combo()->setCurrentIndex(st.power_direction);
    if (build_and_mark_valid() == 0) show_source_in_caption(st.diagram_source);
}

}  // namespace

QWidget* diagram_window() { return g_window; }

void open_diagram_window(Surface source) {
    DiagramState& st = diagram_state();
    st.diagram_source = source;
    if (st.diagram_window_valid == 0 || !g_window) {
        create_diagram_window();
        return;
    }
    if (g_window->isMinimized()) g_window->showNormal();
    g_window->raise();
    g_window->activateWindow();
    // The other opener may have switched the source: the caption follows it.
    if (build_simplified_diagram(st.diagram_source) == 0) show_source_in_caption(st.diagram_source);
}

int build_simplified_diagram(Surface source) {
    DiagramState& st = diagram_state();
    const DiagramPlan plan =
        plan_simplified_diagram(view_of(source), st.power_direction, st.diagram_unit_width, st.diagram_unit_height);
    if (plan.refusal == DiagramRefusal::NoSupply) {
        refuse(kNoSupplyMessage, kNoSupplyTitle);
        return 1;
    }
    st.three_terminal_cases = plan.three_terminal_cases;
    if (plan.refusal == DiagramRefusal::TooComplex) {
        st.diagram_picture = QImage();
        refuse(kTooComplexMessage, kTooComplexTitle);
        return 1;
    }
    if (plan.refusal == DiagramRefusal::TooLarge) {
        st.diagram_picture = QImage();
        refuse(kTooLargeMessage, kTooLargeTitle);
        return 1;
    }
    if (!g_window) return 1;
    g_window->size_for_canvas(plan.sheet.canvas_width, plan.sheet.canvas_height);
    ImageCanvas& canvas = g_window->canvas()->canvas();
    canvas.clear(0xFFFFFF);
    paint_diagram_sheet(canvas, plan, DiagramPaintChoices{source, st.power_direction});
    st.diagram_picture = canvas.current_picture();
    g_window->canvas()->update();
    g_window->show();
    return 0;
}
