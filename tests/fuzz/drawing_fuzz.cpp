// libFuzzer target: a text that either surface reads is drawn as opening it draws it — an
// experiment solved and drawn with its hint, a hand drawing redrawn on the board — and its
// diagram is planned and painted in the diagram window, offscreen. Nothing may crash, and no
// picture may be sized from the file beyond the memory limits run.sh sets.
#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#include "diagram/window/diagram_state.h"
#include "diagram/window/diagram_window.h"
#include "fuzz_input.h"
#include "handboard/board_redraw.h"
#include "handboard/board_state.h"
#include "model/canvas_state.h"
#include "model/experiment_text.h"
#include "model/model_state.h"
#include "number_mutation.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "render/experiment_area.h"
#include "render/status_text.h"
#include "solver/analyse.h"

namespace {

// The drawing code is linked without libFuzzer's coverage hooks (only this file has them), so
// these counters, which libFuzzer reads beside its own, tell it what an input drew: how far its
// coordinates reach, how many records of each list it holds and what became of its diagram,
// bucketed by powers of two. An input that reaches a new extent or a new size of diagram is
// kept and mutated further, which walks the corpus towards the large pictures this target is
// here to find.
constexpr std::size_t kFeatureCount = 4096;
__attribute__((used, section("__libfuzzer_extra_counters"))) std::uint8_t g_features[kFeatureCount];

enum class Feature { Extent, Count, DiagramWidth, DiagramHeight, DiagramRefused, Hint };

int magnitude_bucket(long long value) {
    const auto u = static_cast<unsigned long long>(value);
    unsigned long long m = value < 0 ? 0ULL - u : u;
    int bits = 0;
    while (m) ++bits, m >>= 1;
    return value < 0 ? 64 + bits : bits;
}

// One feature: what (the kind of value), where (surface and list) and the value's bucket.
void note(Feature what, int where, long long value) {
    const std::size_t slot = (static_cast<std::size_t>(what) * 16 + static_cast<std::size_t>(where)) * 130 +
                             static_cast<std::size_t>(magnitude_bucket(value));
    g_features[slot % kFeatureCount] = 1;
}

long long farthest(std::initializer_list<long long> values) {
    long long far = 0;
    for (long long v : values)
        if (std::llabs(v) > std::llabs(far)) far = v;
    return far;
}

void note_drawing(Surface surface) {
    const DrawingView d = view_of(surface);
    const int s = surface == Surface::Board ? 8 : 0;
    long long parts = 0, wires = 0, notes = 0, arrows = 0, junctions = 0;
    for (const Component& c : d.components)
        parts = farthest({parts, c.x, c.y, c.probe1_x, c.probe1_y, c.probe2_x, c.probe2_y});
    for (const Wire& w : d.wires)
        for (const Point& p : w.points) wires = farthest({wires, p.x, p.y});
    for (const Annotation& a : d.annotations)
        notes = farthest({notes, a.x, a.y, a.width, a.height, a.font.size, a.line_height});
    for (const Arrow& a : d.arrows) arrows = farthest({arrows, a.x, a.y, a.dx, a.dy, a.blade_length, a.shaft_width});
    if (d.junctions)
        for (const HandJunction& j : *d.junctions) junctions = farthest({junctions, j.position.x, j.position.y});
    const long long extents[] = {parts, wires, notes, arrows, junctions};
    const std::size_t counts[] = {d.components.size(), d.wires.size(), d.annotations.size(), d.arrows.size(),
                                  d.junctions ? d.junctions->size() : 0};
    for (int list = 0; list < 5; ++list) {
        note(Feature::Extent, s + list, extents[list]);
        note(Feature::Count, s + list, static_cast<long long>(counts[list]));
    }
}

ScriptedDialogs& scripted_dialogs() {
    static ScriptedDialogs* shown = [] {
        auto d = std::make_unique<ScriptedDialogs>();
        ScriptedDialogs* kept = d.get();
        install_dialogs(std::move(d));
        return kept;
    }();
    return *shown;
}

void start_qt() {
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "drawing_fuzz";
    static char* argv[] = {name, nullptr};
    // Never destroyed: objects Qt makes while drawing would outlive it.
    new QApplication(argc, argv);
}

// Closes the diagram window and runs its deferred deletion, so each input starts as the
// program's first build does.
void close_diagram_window() {
    if (QWidget* w = diagram_window()) w->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void reset_state() {
    close_diagram_window();
    reset_model_state();
    reset_board_state();
    reset_diagram_state();
    canvas_state() = CanvasState{};
    scripted_dialogs().shown.clear();
}

// A canvas about the size of the area's visible part: what lies beyond it is clipped, as on
// a small screen, and the target stays fast.
ImageCanvas& area_canvas() {
    static ImageCanvas canvas(480, 360);
    return canvas;
}

void draw_surface(Surface surface) {
    if (surface == Surface::ExperimentArea) {
        analyse_circuit();
        draw_experiment_area(area_canvas());
        note(Feature::Hint, 0, static_cast<long long>(compose_status_message().size()));
    } else {
        redraw_hand_board();  // on the board's stand-in canvas, 621 × 502
    }
}

void draw_diagram(Surface surface) {
    open_diagram_window(surface);
    const DiagramState& st = diagram_state();
    const int s = surface == Surface::Board ? 1 : 0;
    note(Feature::DiagramRefused, s, st.diagram_window_valid);
    note(Feature::DiagramWidth, s, st.diagram_picture.width());
    note(Feature::DiagramHeight, s, st.diagram_picture.height());
}

}  // namespace

// libFuzzer's own mutation; absent (and never called) where the seeds are replayed without it.
extern "C" __attribute__((weak)) std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size,
                                                               std::size_t max_size);

// Half of the mutations of a plain text change one of its numbers (number_mutation.h), the
// rest are libFuzzer's.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
    if (size > 1 && !(data[0] & kEncipheredBit) && seed % 2)
        if (const std::size_t mutated = mutate_one_number(data + 1, size - 1, max_size - 1, seed / 2))
            return mutated + 1;
    return LLVMFuzzerMutate(data, size, max_size);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<FuzzText> input = fuzz_text_of(data, size);
    if (!input) return 0;
    start_qt();
    // A text of notes, arrows and free wires is read by either surface: each that reads it draws it.
    for (Surface surface : {Surface::ExperimentArea, Surface::Board}) {
        reset_state();
        if (!parse_circuit_text(input->text, surface)) continue;
        note_drawing(surface);
        draw_surface(surface);
        draw_diagram(surface);
    }
    reset_state();
    return 0;
}
