#pragma once
// Terminal names and small list helpers shared by the editors, the solver and the diagram.
#include <string>
#include <vector>

// The terminal name without its final mark ("电源1∧" -> "电源1", "双掷开关1左∧" -> "双掷开关1左").
std::string strip_terminal_mark(const std::string& terminal_name);
// 1 when the text holds no double-byte character of code page 936 (empty text gives 1).
int is_single_byte_text(const std::string& text);
int contains_text(const std::vector<std::string>& list, const std::string& text);
int contains_int(const std::vector<int>& list, int value);
