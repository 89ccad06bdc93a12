/*
 * Linear membership tests that answer 1 or 0 as an int rather than a bool; an empty list always
 * gives 0.
 */
#include "model/names/text_lists.h"

#include <algorithm>

int contains_text(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end() ? 1 : 0;
}

int contains_int(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end() ? 1 : 0;
}
