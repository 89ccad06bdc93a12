#pragma once
// A mutation for plain texts that libFuzzer's byte-level ones rarely make: one whole number of
// the text becomes a value near the bounds the reader allows (±1,000,000 coordinates, the
// 32767-pixel side of a picture, int limits) or a power of ten larger. Pictures, boxes and
// lists are sized from such numbers, and a text that still reads with one of them large is
// the input that finds an unbounded one.
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

struct NumberSpan {
    std::size_t begin = 0, end = 0;  // a run of digits and the minus sign before it
};

inline std::vector<NumberSpan> numbers_in(const std::uint8_t* text, std::size_t size) {
    std::vector<NumberSpan> spans;
    for (std::size_t i = 0; i < size;) {
        if (!std::isdigit(text[i])) {
            ++i;
            continue;
        }
        NumberSpan s{i > 0 && text[i - 1] == '-' ? i - 1 : i, i};
        while (s.end < size && std::isdigit(text[s.end])) ++s.end;
        spans.push_back(s);
        i = s.end;
    }
    return spans;
}

// Replaces one number of text[0, size) in place; returns the new size, or 0 when the text has no
// number or the result would not fit in max_size.
inline std::size_t mutate_one_number(std::uint8_t* text, std::size_t size, std::size_t max_size, unsigned seed) {
    static const std::array<const char*, 14> kValues = {"1000000", "-1000000", "999999", "-999999", "32767", "32768",
                                                        "-32768", "65536", "20000", "-20000", "2147483647",
                                                        "-2147483648", "0", "-1"};
    const std::vector<NumberSpan> spans = numbers_in(text, size);
    if (spans.empty()) return 0;
    std::minstd_rand rng(seed);
    const NumberSpan s = spans[rng() % spans.size()];
    std::string value;
    if (rng() % 2) value = kValues[rng() % kValues.size()];
    else value.assign(reinterpret_cast<const char*>(text + s.begin), s.end - s.begin).append(1 + rng() % 5, '0');
    const std::size_t new_size = size - (s.end - s.begin) + value.size();
    if (new_size > max_size) return 0;
    std::memmove(text + s.begin + value.size(), text + s.end, size - s.end);
    std::memcpy(text + s.begin, value.data(), value.size());
    return new_size;
}
