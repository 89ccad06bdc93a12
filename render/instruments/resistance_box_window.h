#pragma once
// The resistance-box window: five digit knobs on "电阻箱画板" and the status bar "电阻箱状态条".
// Dragging a digit of a knob to another place turns that knob.
#include <QImage>
#include <QWidget>
#include <array>

#include "render/apparatus_look.h"

class CanvasWidget;
class QLabel;

class ResistanceBoxWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResistanceBoxWindow(QWidget* parent);
    // Draws the knobs for a value in ohms and writes the status text.
    void show_value(double resistance);
    void finish_close();
    CanvasWidget* canvas() const { return canvas_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void on_press(int button, int x, int y);
    void on_move(int x, int y);
    void on_release();
    double value_of_digits() const;

    CanvasWidget* canvas_;
    QLabel* status_;
    QImage panel_;
    std::array<int, 5> digits_{};  // thousands, hundreds, tens, units, tenths
    int drag_knob_ = -1;           // 0..4 while a knob is held
    double drag_last_angle_ = 0;
    double drag_turned_ = 0;       // degrees turned since the press
    int drag_start_digit_ = 0;
    double drag_start_value_ = 0;
    bool closed_ = false;
};
