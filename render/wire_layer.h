#pragma once
// The wires of the experiment area kept between redraws as one clear picture of the canvas's
// size: a redraw in which they stand still (a solve, a moving needle, an animation tick) lays that
// picture down instead of stroking every wire, which is most of a redraw's time. Its memory is
// that of one picture of the canvas, however many wires there are and however far they run.
//
// A drag rewrites a few wires at every move. While the pointer holds something, a wire the
// picture does not hold is moving: it is stroked on the canvas over the picture of the others,
// which is kept, so the picture is made once as the drag starts. Otherwise the picture holds
// every wire, in list order, as a fresh one does.
#include <QImage>
#include <QSize>
#include <cstdint>
#include <vector>

#include "model/records.h"

class Canvas;

class WireLayer {
public:
    // Draws every wire of the list that has two points or more, as draw_wire_polyline would one
    // after the other; with `drag_under_way`, the wires the picture does not hold over the others.
    void draw(Canvas& canvas, const std::vector<Wire>& wires, int pen_width, bool drag_under_way);
    // Whether the last draw stroked wires over the picture, so that a draw once the drag is over
    // looks different.
    bool drew_over() const { return drew_over_; }
    // The bytes of the kept picture: none, or those of one picture of the canvas's size.
    std::int64_t kept_bytes() const { return picture_.sizeInBytes(); }

private:
    // Everything a wire's pixels depend on beside the pen width and the canvas's size.
    struct Stroke {
        std::vector<Point> points;
        int colour = 0;
    };
    void make_picture(QSize size, int pen_width, const std::vector<const Wire*>& standing);
    bool holds(QSize size, int pen_width, const std::vector<const Wire*>& standing) const;

    QSize size_;
    int pen_width_ = 0;
    bool drew_over_ = false;
    std::vector<Stroke> held_;  // the wires the picture holds, in list order
    QImage picture_;
};

// The experiment area's wire layer.
WireLayer& experiment_wire_layer();
