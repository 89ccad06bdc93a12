#pragma once
// The enlarged multimeter: turning the range selector or the ohm-zero knob by dragging, and
// clicking a half of the mechanical zero screw, change the multimeter's record.
#include <QWidget>

class CanvasWidget;

class MultimeterWindow : public QWidget {
    Q_OBJECT
public:
    explicit MultimeterWindow(QWidget* parent);
    CanvasWidget* canvas() const { return canvas_; }
    void redraw();
    void finish_close();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Grip { None, Selector, OhmKnob };
    void on_press(int button, int x, int y);
    void on_move(int x, int y);
    void on_release();
    void changed();

    CanvasWidget* canvas_;
    Grip grip_ = Grip::None;
    double last_angle_ = 0;
    bool dirty_ = false;  // the record changed since the press: one undo snapshot at release
    int screw_hover_ = 0;
    bool closed_ = false;
};

// Travel of the multimeter's mechanical zero around its zero angle, in degrees of needle.
inline constexpr double kMultimeterScrewTravel = 12.0;
