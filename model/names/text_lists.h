#pragma once
// Membership tests over the plain lists that terminal names and wire ids are kept in.
#include <string>
#include <vector>

int contains_text(const std::vector<std::string>& list, const std::string& text);
int contains_int(const std::vector<int>& list, int value);
