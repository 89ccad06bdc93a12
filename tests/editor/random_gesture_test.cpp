// Seeded random pointer input straight into the experiment canvas's handlers, aimed at what a
// press can grab: terminals, wire ends and bend points, sliders, clips, test-lead handles,
// arrows, notes. Two kinds of run: "paired" keeps to what the window delivers (a left press is
// followed by moves and its release, with right clicks, the wheel and keyboard commands
// possibly in between), "wild" also drops releases and sends releases without a press.
// After every step the model must stay sound. EL_GESTURE_TRACE=file writes one line a step
// (the experiment's text, hashed unless EL_GESTURE_TRACE_FULL is set, and the editor's state),
// so that runs before and after a change of the handlers can be compared line by line;
// EL_GESTURE_SEEDS=first,count then chooses the seeds of both kinds.
#include <QLineEdit>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "editor/canvas_handlers.h"
#include "editor/tool_box.h"
#include "model/apparatus_geometry.h"
#include "model/experiment_text.h"
#include "model/names/terminal_name.h"
#include "panel/param_dialog.h"
#include "scripted_dialogs_fixture.h"
#include "test_window.h"

namespace {
enum class Input { Paired, Wild };

class RandomGestureTest : public ScriptedEditorTest {
protected:
    void run(Input kind, unsigned seed, int steps, std::ostream* trace);

private:
    std::mt19937 rng_;
    Input kind_ = Input::Paired;
    std::string events_;  // of the step, for the trace
    QPlainTextEdit* note_ = nullptr;

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    template <typename T>
    const T& any_of(const std::vector<T>& list) { return list[static_cast<size_t>(pick(0, int(list.size()) - 1))]; }

    void log(const char* what, Point p) {
        events_ += std::string(" ") + what + std::to_string(p.x) + "," + std::to_string(p.y);
    }
    void press(Point p) {
        log("P", p);
        handle_canvas_left_press(p.x, p.y);
    }
    void move(Point p) {
        log("M", p);
        handle_canvas_mouse_move(p.x, p.y, 0);
    }
    void release(Point p) {
        log("R", p);
        handle_canvas_left_release(p.x, p.y, 0);
    }
    void right_click(Point p) {
        log("r", p);
        handle_canvas_right_press();
        handle_canvas_right_release(p.x, p.y);
    }
    void wheel(int notches) {
        log("W", {notches, 0});
        handle_canvas_wheel(notches, 0);
    }
    void cancel() {
        log("C", {});
        cancel_pending_canvas_operation();
    }
    Point near_terminal(const Component& c);
    Point near_grip(const Component& c);
    Point target();
    Point any_target();
    void choose_tool();
    void left_gesture();
    void place_start_circuit();
    void bring_back_into_view();
    std::string trace_line() const;
    void expect_sound_model(int step) const;
};

Point RandomGestureTest::near_terminal(const Component& c) {
    const auto places = terminal_places(c);
    if (places.empty()) return {c.x + pick(0, 150), c.y + pick(0, 100)};
    const auto at = terminal_anchor(c, any_of(places).mark);
    if (!at) return {c.x, c.y};
    return {at->x + pick(-3, 3), at->y + pick(-3, 3)};
}

// Sliders, clips and test-lead handles.
Point RandomGestureTest::near_grip(const Component& c) {
    auto inside = [&](const GeoBox& b) { return Point{c.x + int(b.x1) + pick(1, 8), c.y + int(b.y1) + pick(1, 8)}; };
    if (c.kind == "变阻器") return inside(rheostat_slider_box(c.state));
    if (c.kind == "电阻测试") return inside(chance(0.5) ? bench_left_clip_box(c.state) : bench_right_clip_box(c.aux_state));
    if (c.kind == "多用表") {
        const int d = pick(20, 70);
        return chance(0.5) ? Point{c.probe1_x + d, c.probe1_y - d} : Point{c.probe2_x - d, c.probe2_y - d};
    }
    return {c.x + pick(0, 150), c.y + pick(0, 100)};
}

// The pointer stays on the screen: a little past the canvas's edges at most.
Point on_screen(Point p) { return {std::clamp(p.x, -40, 1040), std::clamp(p.y, -40, 740)}; }

Point RandomGestureTest::target() { return on_screen(any_target()); }

Point RandomGestureTest::any_target() {
    const ModelState& m = model();
    const int chosen = editor().dragged_item_index;
    switch (pick(0, 11)) {
    case 0: case 1:
        if (!m.components.empty()) return near_terminal(any_of(m.components));
        break;
    case 2: case 3:
        if (!m.components.empty()) return near_grip(any_of(m.components));
        break;
    case 4: case 5: case 6: {
        // Mostly the chosen wire, whose ends and points a press grabs.
        const Wire* w = nullptr;
        if (chosen >= 1 && chosen <= int(m.wires.size()) && chance(0.7)) w = &at1(m.wires, chosen);
        else if (!m.wires.empty()) w = &any_of(m.wires);
        if (w && !w->points.empty()) {
            const int n = int(w->points.size());
            const int k = chance(0.6) ? (chance(0.5) ? 0 : n - 1) : pick(0, n - 1);
            const Point p = w->points[static_cast<size_t>(k)];
            return {p.x + pick(-6, 6), p.y + pick(-6, 6)};
        }
        break;
    }
    case 7:
        if (!m.arrows.empty() && (m.annotations.empty() || chance(0.5))) {
            const Arrow& a = any_of(m.arrows);
            return chance(0.5) ? Point{a.x + pick(-3, 3), a.y + pick(-3, 3)} : Point{a.x + a.dx, a.y + a.dy};
        }
        if (!m.annotations.empty()) {
            const Annotation& a = any_of(m.annotations);
            return {a.x + 2, a.y + 2};
        }
        break;
    case 8:
        if (!m.components.empty()) {
            const Component& c = any_of(m.components);
            return {c.x + pick(0, 200), c.y + pick(0, 150)};
        }
        break;
    default: break;
    }
    return {pick(0, 999), pick(0, 699)};
}

// Pans add up from gesture to gesture; when the parts have wandered off the canvas they are
// moved back as a whole, between gestures, so that presses keep finding them.
void RandomGestureTest::bring_back_into_view() {
    ModelState& m = model();
    if (m.components.empty()) return;
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (const Component& c : m.components) {
        left = std::min(left, c.x), right = std::max(right, c.x);
        top = std::min(top, c.y), bottom = std::max(bottom, c.y);
    }
    const int cx = (left + right) / 2, cy = (top + bottom) / 2;
    if (cx >= 0 && cx <= 1000 && cy >= 0 && cy <= 700) return;
    const int dx = 500 - cx, dy = 350 - cy;
    for (Component& c : m.components) {
        c.x += dx, c.y += dy;
        c.probe1_x += dx, c.probe1_y += dy, c.probe2_x += dx, c.probe2_y += dy;
    }
    for (Wire& w : m.wires)
        for (Point& p : w.points) p = {p.x + dx, p.y + dy};
    for (Arrow& a : m.arrows) a.x += dx, a.y += dy;
    for (Annotation& a : m.annotations) a.x += dx, a.y += dy;
}

// As the window changes tools: the pointer leaves the canvas for the tool box first.
void RandomGestureTest::choose_tool() {
    cancel();
    switch (pick(0, 11)) {
    case 0: case 1: case 2: case 3: select_pointer_tool(); break;
    case 4: case 5: select_wire_tool(); break;
    case 6: handle_delete_radio_clicked(); break;
    case 7: select_pointer_tool(); select_paint_tool(); break;
    case 8: handle_component_button_clicked(19); break;  // note
    case 9: handle_component_button_clicked(20); break;  // arrow
    default: handle_component_button_clicked(pick(1, 18)); break;
    }
    events_ += " T" + model().current_tool;
}

// A left press, moves (a right click, the wheel or a keyboard command may come in between)
// and, in paired runs always, the release; sometimes a double click follows.
void RandomGestureTest::left_gesture() {
    Point p = target();
    press(p);
    if (editor().annotation_typing == 1 && note_ && chance(0.8)) note_->setPlainText(QStringLiteral("注释"));
    for (int k = pick(0, 6); k > 0; --k) {
        const int what = pick(0, 39);
        if (what == 0) {
            right_click(p);
        } else if (what == 1) {
            wheel(pick(-2, 2));
        } else if (what == 2) {
            cancel();
        } else {
            p = chance(0.3) ? target() : on_screen({p.x + pick(-60, 60), p.y + pick(-60, 60)});
            move(p);
        }
    }
    if (kind_ == Input::Wild && chance(0.15)) return;
    release(p);
    if (chance(0.05)) {
        press(p);
        release(p);
        log("D", p);
        handle_canvas_double_click(p.x, p.y);
        release(p);
    }
}

// Parts with grips and range terminals, joined by a few wires drawn with the wire tool.
void RandomGestureTest::place_start_circuit() {
    const std::pair<int, Point> parts[] = {{1, {200, 120}}, {8, {520, 110}}, {11, {760, 180}}, {6, {200, 330}},
                                           {17, {520, 420}}, {13, {850, 260}}, {4, {330, 560}}};
    for (const auto& [tag, at] : parts) {
        handle_component_button_clicked(tag);
        handle_canvas_left_press(at.x, at.y);
        handle_canvas_left_release(at.x, at.y, 0);
    }
    select_wire_tool();
    const ModelState& m = model();
    const std::pair<int, int> joins[] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {7, 4}};
    for (const auto& [a, b] : joins) {
        const Point from = near_terminal(at1(m.components, a)), to = near_terminal(at1(m.components, b));
        handle_canvas_left_press(from.x, from.y);
        handle_canvas_left_release(from.x, from.y, 0);
        handle_canvas_mouse_move((from.x + to.x) / 2 + 30, (from.y + to.y) / 2 - 20, 0);
        handle_canvas_left_press(to.x, to.y);
        handle_canvas_left_release(to.x, to.y, 0);
    }
    cancel_pending_canvas_operation();
    select_pointer_tool();
}

std::string RandomGestureTest::trace_line() const {
    const ModelState& m = model();
    const CanvasState& cs = canvas_state();
    const EditorState& e = editor();
    char state[240];
    std::snprintf(state, sizeof state, " undo %zu part %d meter %d wire %d arrow %d %d,%d>%d,%d probe %d chosen %d shown %zu",
                  m.undo_stack.size(), m.current_component, m.multimeter_index, cs.wire_in_progress,
                  cs.arrow_in_progress, cs.arrow_start_x, cs.arrow_start_y, cs.arrow_end_x, cs.arrow_end_y, e.held_probe,
                  e.dragged_item_index, dialogs_->shown.size());
    const std::string text = serialise_circuit_text(Surface::ExperimentArea);
    if (std::getenv("EL_GESTURE_TRACE_FULL")) return text + state;
    return std::to_string(std::hash<std::string>{}(text)) + state;
}

void RandomGestureTest::expect_sound_model(int step) const {
    const ModelState& m = model();
    const int parts = static_cast<int>(m.components.size()), wires = static_cast<int>(m.wires.size());
    SCOPED_TRACE("step " + std::to_string(step));
    EXPECT_TRUE(m.current_component >= 0 && m.current_component <= parts);
    EXPECT_TRUE(m.multimeter_index >= 0 && m.multimeter_index <= parts);
    if (m.multimeter_index > 0) EXPECT_EQ(at1(m.components, m.multimeter_index).kind, "多用表");
    EXPECT_TRUE(editor().dragged_item_index >= 0 && editor().dragged_item_index <= wires);
    EXPECT_TRUE(editor().held_probe == 0 || m.multimeter_index > 0);
    for (const Wire& w : m.wires)
        for (const std::string* end : {&w.from_terminal, &w.to_terminal}) {
            if (end->empty()) continue;
            const std::string id = element_of_terminal(*end);
            bool known = false;
            for (const Component& c : m.components) known = known || c.id_name == id;
            EXPECT_TRUE(known) << *end;
        }
}

void RandomGestureTest::run(Input kind, unsigned seed, int steps, std::ostream* trace) {
    SetUp();
    kind_ = kind;
    rng_.seed(seed);
    seed_zero_errors(seed);
    TestWindow window;
    note_ = window.note;
    // A double click on a flask's value plate opens the parameter dialog.
    set_param_dialog_driver([this](ParamDialog& d) {
        if (chance(0.5)) d.entry->setText(QString::number(pick(1, 500)));
        d.done(chance(0.6) ? QDialog::Accepted : QDialog::Rejected);
    });
    model().note_line_height = 16;  // as the note settings measure the font; new notes can be hit
    model().note_text_padding = 24;
    reset_tool_box();
    place_start_circuit();
    if (trace) *trace << (kind == Input::Wild ? "wild " : "paired ") << seed << "\n";
    for (int step = 0; step < steps && !HasFailure(); ++step) {
        dialogs_->answers.clear();
        bring_back_into_view();
        const int op = pick(0, 19);
        if (op <= 1) {
            choose_tool();
        } else if (op <= 11) {
            left_gesture();
        } else if (op <= 13) {
            for (int k = pick(1, 4); k > 0; --k) {
                move(target());
            }
        } else if (op == 14) {
            right_click(target());
        } else if (op == 15) {
            move(target());
            wheel(pick(-3, 3));
        } else if (op == 16) {
            cancel();
        } else if (kind == Input::Wild) {
            const Point p = target();
            if (op == 17) release(p);
            else press(p);
        } else {
            left_gesture();
        }
        expect_sound_model(step);
        if (trace) *trace << step << events_ << " | " << trace_line() << "\n";
        events_.clear();
    }
    note_ = nullptr;
    set_param_dialog_driver(nullptr);
}

TEST_F(RandomGestureTest, SeededPointerInputKeepsTheModelSound) {
    const char* trace_file = std::getenv("EL_GESTURE_TRACE");
    std::ofstream file;
    if (trace_file) file.open(trace_file, std::ios::binary);
    unsigned first = 1, count = 2;
    if (const char* seeds = std::getenv("EL_GESTURE_SEEDS")) std::sscanf(seeds, "%u,%u", &first, &count);
    for (unsigned seed = first; seed < first + count; ++seed)
        for (Input kind : {Input::Paired, Input::Wild}) {
            SCOPED_TRACE((kind == Input::Wild ? "wild seed " : "paired seed ") + std::to_string(seed));
            run(kind, seed, 250, trace_file ? &file : nullptr);
        }
}
}  // namespace
