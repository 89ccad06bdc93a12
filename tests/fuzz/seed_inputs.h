#pragma once
// The fuzz inputs made from one text seed, each behind its mode byte (fuzz_input.h): the text as
// it is, enciphered, and enciphered with a forged frame length far beyond the data and one byte
// short of it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_input.h"

inline std::vector<std::pair<std::string, std::string>> fuzz_inputs_of(const std::string& text, bool hand) {
    const char kind_bit = hand ? kHandDrawingBit : 0;
    const std::string frame = utf8_to_gb18030(text);
    const DesKey key = des_key_from_phrase(kDefaultPassPhrase);
    auto forged = [&](std::uint32_t length) {
        std::string f(4, '\0');
        for (int b = 0; b < 4; ++b) f[static_cast<size_t>(b)] = static_cast<char>((length >> (8 * b)) & 0xFF);
        f += frame;
        f.resize((f.size() + 7) / 8 * 8, '\0');
        return std::string(1, char(kind_bit | kEncipheredBit)) + des_ecb(f, key, true);
    };
    return {
        {"plain", std::string(1, kind_bit) + text},
        {"sealed", std::string(1, char(kind_bit | kEncipheredBit)) + encipher(frame, kDefaultPassPhrase)},
        {"forged_long", forged(0xFFFFFFF0u)},
        {"forged_short", forged(frame.empty() ? 0 : static_cast<std::uint32_t>(frame.size() - 1))},
    };
}

// Seeds named *hand*.txt are hand drawings.
inline bool is_hand_seed(const std::string& name) { return name.find("hand") != std::string::npos; }
