#pragma once
// Small text and list helpers shared by the editors, the solver and the diagram; the terminal
// names themselves are read and written by model/names/terminal_name.h.
#include <string>
#include <vector>

#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"

// 1 when the text holds no double-byte character of code page 936 (empty text gives 1).
int is_single_byte_text(const std::string& text);
