#pragma once
// Text helpers. Inside the program all text is UTF-8; files hold GB18030.
#include <string>

// Length in bytes of code page 936: ASCII counts 1, any other character 2.
int gbk_byte_length(const std::string& utf8);
// Number of characters (code points) of a UTF-8 text.
int utf8_length(const std::string& utf8);
// The text without its last character; empty for a text of one character or less.
std::string drop_last_char(const std::string& utf8);
// Last character of a UTF-8 text as a text of its own (empty for an empty text).
std::string last_char(const std::string& utf8);

std::string utf8_to_gb18030(const std::string& utf8);
// Returns false when the bytes are not valid GB18030.
bool gb18030_to_utf8(const std::string& bytes, std::string& utf8);
