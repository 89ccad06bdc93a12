#pragma once
// The experiment text: a whole drawing as records separated by "‖" (used for files and undo).
#include <string>

// kind 1: the experiment area; kind 2: the hand drawing.
std::string serialise_circuit_text(int kind);
// Appends the records of the text to the lists of that drawing (the caller emptied them) and
// raises its counters. Returns false, changing nothing, when the text is not a valid drawing.
bool parse_circuit_text(const std::string& text, int kind);
// The checks of parse_circuit_text without touching the model: true when the text would be read.
bool validate_circuit_text(const std::string& text, int kind);
