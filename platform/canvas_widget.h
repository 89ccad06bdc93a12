#pragma once
// A canvas control: shows an ImageCanvas and hands its mouse events to the owner's handlers.
// Qt delivers press, release, double-click, release; the handlers get them as they come.
#include <QWidget>
#include <functional>

#include "platform/canvas.h"

class QPainter;

struct CanvasMouse {
    int x = 0;
    int y = 0;
    int button = 0;     // 1 left, 2 right, 4 middle
    int shift = 0;      // 1 shift, 2 ctrl, 4 alt (ORed)
    int notches = 0;    // wheel: whole 120ths of the turn so far, toward zero; positive away from the user
};

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(const QString& name, QWidget* parent = nullptr);
    ImageCanvas& canvas() { return canvas_; }
    // Resizes the picture with the widget.
    void sync_canvas_size();

    std::function<void(const CanvasMouse&)> on_press, on_move, on_release, on_double_click, on_wheel;
    std::function<void()> on_resized, on_leave, on_focus_lost;
    std::function<void(QKeyEvent*)> on_key;
    // Paints over the shown picture without touching it (marks that are never saved).
    std::function<void(QPainter&)> on_paint_over;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void leaveEvent(QEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    ImageCanvas canvas_;
    // Fine-stepped wheels and touchpads turn less than a notch per event; the rest is kept.
    int wheel_rest_ = 0;
};
