#pragma once
// The experiment text: a whole drawing as records separated by "‖" (used for files and undo).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "model/drawing.h"

// The drawing as text.
std::string serialise_drawing(const DrawingView& drawing);
// The model's drawing on that surface as text.
std::string serialise_circuit_text(Surface surface);
// Appends the records of the text to the lists of that drawing (the caller emptied them) and
// raises its counters. Returns false, changing nothing, when the text is not a valid drawing.
bool parse_circuit_text(const std::string& text, Surface surface);
// Reads the text; only when it is a valid drawing calls `clear` (which empties the drawing) and
// then appends it as parse_circuit_text does. False, calling nothing, when it is not: an undo
// onto a snapshot that cannot be read keeps the drawing as it stands.
bool replace_with_circuit_text(const std::string& text, Surface surface, const std::function<void()>& clear);
// The checks of parse_circuit_text without touching the model: true when the text would be read.
bool validate_circuit_text(const std::string& text, Surface surface);

// A wire of the experiment area with more points than this (a drawn wire that long would be
// 50 000 pixels long), and at least twice as many as thinning leaves, is thinned on reading as
// the editor thins a drawn wire.
inline constexpr size_t kThinWirePointsAbove = 10000;
// A wire with more points than this after thinning is not read.
inline constexpr size_t kMaxWirePoints = 100000;
// The most points a wire of that surface may have: on the board, whose wires are grid lines,
// kThinWirePointsAbove, since nothing is thinned there.
size_t max_wire_points(Surface surface);

enum class TextFault { None, Invalid, TooLarge, SharedIdentifier };
// Why parse_circuit_text would refuse the text: None when it would read it, TooLarge when a wire
// has too many points, SharedIdentifier when two parts carry one identifier (written to
// `identifier` when given), Invalid for anything else.
TextFault circuit_text_fault(const std::string& text, Surface surface, std::string* identifier = nullptr);

// The room the reader makes in its lists of parts and wires before it reads a text: one entry
// for each record long enough to hold the fields of a part or a wire, each closed by its mark.
// No text makes it reserve more entries than records of that least size would fill its length.
struct ListRoom {
    size_t components = 0;
    size_t wires = 0;
};
ListRoom list_room_for(std::string_view text);

// Whether the records tell that the text is a drawing of that surface: one the board reads
// holding a symbol or a junction is a hand drawing (no part the experiment area makes has a
// board symbol code); one only the experiment area reads, holding a part, is an experiment.
// A text of notes, arrows and free wires alone tells neither.
bool circuit_text_is_for(const std::string& text, Surface surface);

// Whether the two drawing texts are the same but for what the animation timer writes while
// the circuit runs (a motor's frame, a heating flask's temperature): those are no edit.
bool same_but_animation(std::string_view a, std::string_view b);
