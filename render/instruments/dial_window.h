#pragma once
// One enlarged meter dial: a tool window holding the dial canvas. Clicking a half of the zero
// screw (manual zeroing on) turns the needle's zero by one step.
#include <QWidget>

class CanvasWidget;

class DialWindow : public QWidget {
    Q_OBJECT
public:
    DialWindow(int number, QWidget* parent);
    int number() const { return number_; }
    CanvasWidget* canvas() const { return canvas_; }
    // Sizes the window for the screw (manual zeroing) or without it.
    void fit_height();
    // Runs the closing bookkeeping once and schedules deletion.
    void finish_close();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void on_move(int x, int y);
    void on_press(int button, int x, int y);
    void on_release();
    void set_hover(int hover);

    int number_;
    CanvasWidget* canvas_;
    bool closed_ = false;
    bool turned_ = false;  // the screw turned since the press: one undo snapshot at release
};

// Zero-screw step and travel of a meter dial, in degrees of needle.
inline constexpr double kZeroScrewStep = 0.6;
inline constexpr double kZeroScrewTravel = 12.0;
