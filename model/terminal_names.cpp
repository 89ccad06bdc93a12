/*
 * Answers 1 only when every byte has its high bit clear.
 */
#include "model/terminal_names.h"

#include <algorithm>

int is_single_byte_text(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; })
               ? 1 : 0;
}
