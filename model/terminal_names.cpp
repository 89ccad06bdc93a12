#include "model/terminal_names.h"

#include <algorithm>

int is_single_byte_text(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; })
               ? 1 : 0;
}

int contains_text(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end() ? 1 : 0;
}

int contains_int(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end() ? 1 : 0;
}
