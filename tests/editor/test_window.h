/*
 * Builds a hidden-from-layout main window whose object names are the ones the editor looks up, and
 * drives the canvas with QMouseEvent and QWheelEvent sent synchronously through
 * QApplication::sendEvent. The constructor registers the window as the main window, shows it and
 * only then installs the experiment editor; the destructor clears the registration. Coordinates
 * passed to the input helpers are local to the canvas, which sits at x 100 in the window.
 */
#pragma once
// A small main window holding the named controls the editor works with, and synthetic mouse
// input as Qt delivers it (a double click is press, release, double click, release).
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QWheelEvent>
#include <memory>

#include "render/render_hooks.h"
#include "editor/editor_install.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"

class TestWindow {
public:
    // The canvas is 1000 by 700 px, matching the area the gesture tests treat as on the canvas.
    TestWindow() : window_(std::make_unique<QWidget>()) {
        window_->setObjectName(QStringLiteral("实物主窗"));
        window_->resize(1200, 800);
        canvas = new CanvasWidget(QStringLiteral("显示画板"), window_.get());
        canvas->setGeometry(100, 0, 1000, 700);
        // The selection, delete and wire radios exist only to be found by name; click_radio looks
        // them up the same way.
        for (const char* name : {"实物_选择", "实物_删除", "实物_导线"}) {
            auto* r = new QRadioButton(QString::fromUtf8(name), window_.get());
            r->setObjectName(QString::fromUtf8(name));
        }
        // A hidden template button plus 20 clones tagged "1" to "20", stacked 24 px apart from y
        // 220; click_box_button(tag) clicks clones[tag - 1].
        auto* templ = new QToolButton(window_.get());
        templ->setObjectName(QStringLiteral("实物父按钮"));
        templ->hide();
        for (int k = 1; k <= 20; ++k) {
            auto* clone = new QToolButton(window_.get());
            clone->setProperty("tag", QString::number(k));
            clone->setGeometry(5, 220 + 24 * (k - 1), 77, 24);
            clones.push_back(clone);
        }
        // The note editor is a child of the canvas and starts hidden.
        note = new QPlainTextEdit(canvas);
        note->setObjectName(QStringLiteral("实物注释编辑框"));
        note->hide();
        hint = new QTextEdit(window_.get());
        hint->setObjectName(QStringLiteral("实物提示超级编辑框"));
        hint->setReadOnly(true);
        hint->setGeometry(100, 700, 1000, 60);
        // Hints are routed to the read-only box below the canvas.
        show_hints_in(hint);
        auto* marker = new QLabel(QStringLiteral("●"), window_.get());
        marker->setObjectName(QStringLiteral("提示状态标签"));
        marker->hide();
        set_main_window(window_.get());
        window_->show();
        install_experiment_editor();
    }
    ~TestWindow() { set_main_window(nullptr); }

    // A press reports b both as the changed button and as held.
    void press(int x, int y, Qt::MouseButton b = Qt::LeftButton) { send(QEvent::MouseButtonPress, x, y, b, b); }
    void release(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
        // A release reports b as changed and no buttons held.
        send(QEvent::MouseButtonRelease, x, y, b, Qt::NoButton);
    }
    // Moves change no button; held tells the canvas which buttons are down during a drag.
    void move(int x, int y, Qt::MouseButtons held = Qt::NoButton) {
        QMouseEvent e(QEvent::MouseMove, QPointF(x, y), canvas->mapToGlobal(QPointF(x, y)), Qt::NoButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(canvas, &e);
    }
    void click(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
        press(x, y, b);
        release(x, y, b);
    }
    // Sent in the order Qt uses for a double click: press, release, double click, release.
    void double_click(int x, int y) {
        click(x, y);
        send(QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton);
        release(x, y);
    }
    // A left drag from (x0, y0) to (x1, y1) in `steps` moves.
    void drag(int x0, int y0, int x1, int y1, int steps = 5) {
        press(x0, y0);
        for (int i = 1; i <= steps; ++i)
            move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, Qt::LeftButton);
        release(x1, y1);
    }
    // The pointer is moved over the point first; each notch is a vertical angle delta of 120.
    void wheel(int x, int y, int notches) {
        move(x, y);
        QWheelEvent e(QPointF(x, y), canvas->mapToGlobal(QPointF(x, y)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &e);
    }
    // at() throws for a tag outside 1 to 20 instead of reading past the clones.
    void click_box_button(int tag) { clones.at(static_cast<size_t>(tag - 1))->click(); }
    void click_radio(const char* name) { control<QRadioButton>(QString::fromUtf8(name))->click(); }

    CanvasWidget* canvas = nullptr;
    QPlainTextEdit* note = nullptr;
    QTextEdit* hint = nullptr;
    std::vector<QToolButton*> clones;

private:
    // The global position comes from mapToGlobal, so the event carries both the canvas-local and
    // the screen position.
    void send(QEvent::Type type, int x, int y, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(x, y), canvas->mapToGlobal(QPointF(x, y)), b, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &e);
    }
    std::unique_ptr<QWidget> window_;
};
