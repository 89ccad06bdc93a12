#pragma once
// Reading what the user typed into the parameter dialog.
#include <string>

// The text with every ASCII and full-width space removed.
std::string remove_spaces(const std::string& utf8);
// Full-width forms (！ to ～ and the ideographic space) turned into their ASCII forms.
std::string to_half_width(const std::string& utf8);
// The longest leading decimal number (sign, digits, point, exponent) of the half-width text;
// 0 when the text does not begin with one. May be infinite for a huge exponent.
double leading_number(const std::string& utf8);
