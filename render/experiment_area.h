#pragma once
class Canvas;

// Full redraw of the experiment area. RedrawAndReport also composes the status message, shows it
// as the hint and refreshes the open instrument windows (readings, ranges and names may change).
enum class AreaCompose { RedrawOnly, RedrawAndReport };
void render_experiment_area(AreaCompose compose);
// The experiment area's picture on a canvas, bottom layer first: apparatus pictures, labels,
// wires, the multimeter's leads and the flask's callout, notes, arrows, the gesture in progress.
// A full redraw draws it on the back canvas and shows that.
void draw_experiment_area(Canvas& canvas);
// The pointer let go: while it held something, the wires it moved were drawn over the others
// (render_hooks().drag_under_way); a redraw puts them back in list order, when any were.
void redraw_after_drag();

// While one lives, redraws of the experiment area's picture are held and done once as the last
// one ends, so an event that moves a part and re-solves draws once. The hint, the readings and
// the dial windows are still brought up to date at once.
class CoalescedRedraws {
public:
    CoalescedRedraws();
    ~CoalescedRedraws();
    CoalescedRedraws(const CoalescedRedraws&) = delete;
    CoalescedRedraws& operator=(const CoalescedRedraws&) = delete;
};
