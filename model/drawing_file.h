#pragma once
// Drawing files (*.aie experiment, *.aip hand drawing): experiment text as GB18030, enciphered.
// Dialogs, emptying the drawing and redrawing are the caller's; these touch no list.
#include <string>

#include "model/drawing.h"

// The pass phrase of drawing files from the settings (its default when none is stored).
std::string file_pass_phrase();

// Reads, deciphers, decodes and checks a file of a drawing for that surface.
// On success text_out holds the experiment text ready for parse_circuit_text; on failure
// message_out holds a message for the user and text_out is untouched.
bool read_drawing_file(const std::string& path, Surface surface, std::string& text_out, std::string& message_out);

// Writes the drawing of that surface to the file atomically: a failed save leaves the old file.
bool write_drawing_file(const std::string& path, Surface surface, std::string& message_out);
