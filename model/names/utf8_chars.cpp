/*
 * Counts and cuts UTF-8 text by code point; every byte of the form 10xxxxxx is taken as part of
 * the character before it.
 */
#include "model/names/utf8_chars.h"

namespace {
// Start of the last code point of a UTF-8 text.
size_t last_char_start(const std::string& s) {
    if (s.empty()) return 0;
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}
}  // namespace

int utf8_length(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string drop_last_char(const std::string& utf8) {
    if (utf8_length(utf8) <= 1) return {};
    return utf8.substr(0, last_char_start(utf8));
}

std::string last_char(const std::string& utf8) {
    if (utf8.empty()) return {};
    return utf8.substr(last_char_start(utf8));
}
