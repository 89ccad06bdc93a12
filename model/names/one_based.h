#pragma once
// The program numbers entries from 1 and keeps 0 for "none": the list indices that records,
// globals and hit tests hold, and the numbered entries of its tables (symbol codes, selector
// positions, template members, rule numbers). A number reaches its list only here, and a number
// that names no entry (0, negative, past the end) throws std::out_of_range instead of reaching
// another entry's memory.
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>

// The entry numbered `number` of any list with at(): vectors, arrays, strings.
template <class List>
constexpr decltype(auto) at1(List& list, std::ptrdiff_t number) {
    return list.at(static_cast<std::size_t>(number - 1));
}

// Removes the entry numbered `number`.
template <class List>
void erase_at1(List& list, std::ptrdiff_t number) {
    if (number < 1 || number > std::ssize(list)) throw std::out_of_range("no entry numbered " + std::to_string(number));
    list.erase(std::next(list.begin(), number - 1));
}
