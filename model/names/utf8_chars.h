#pragma once
// Character steps over UTF-8 text (terminal marks are single characters of more than one byte).
#include <string>

// Number of characters (code points) of a UTF-8 text.
int utf8_length(const std::string& utf8);
// The text without its last character; empty for a text of one character or less.
std::string drop_last_char(const std::string& utf8);
// Last character of a UTF-8 text as a text of its own (empty for an empty text).
std::string last_char(const std::string& utf8);
