#pragma once
// Analyses the experiment area and redraws it with a freshly composed hint.
void solve_circuit();
// Full redraw of the experiment area; compose 1 also recomposes the hint text.
void render_experiment_area(int compose, int compose_again = -1);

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
