#pragma once
// Text helpers. Inside the program all text is UTF-8; files hold GB18030.
#include <string>

#include "model/names/utf8_chars.h"

// Length in bytes of code page 936: ASCII counts 1, any other character 2.
int gbk_byte_length(const std::string& utf8);
// 1 when the text holds no double-byte character of code page 936 (empty text gives 1).
int is_single_byte_text(const std::string& utf8);

std::string utf8_to_gb18030(const std::string& utf8);
// Returns false when the bytes are not valid GB18030.
bool gb18030_to_utf8(const std::string& bytes, std::string& utf8);
