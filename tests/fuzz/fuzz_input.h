#pragma once
// What a fuzz input stands for. Its first byte is the mode: bit 0 a hand drawing (else an
// experiment), bit 1 the rest is an enciphered file (else plain UTF-8 text).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/cipher.h"
#include "model/names/surface.h"
#include "platform/text.h"

inline constexpr std::uint8_t kHandDrawingBit = 1;
inline constexpr std::uint8_t kEncipheredBit = 2;

struct FuzzText {
    Surface surface = Surface::ExperimentArea;
    std::string text;
};

// The text of the input, deciphered where the mode says so; nothing when it is empty or does
// not decipher.
inline std::optional<FuzzText> fuzz_text_of(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return std::nullopt;
    FuzzText input;
    input.surface = (data[0] & kHandDrawingBit) ? Surface::Board : Surface::ExperimentArea;
    input.text.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & kEncipheredBit) {
        std::string plain;
        if (!decipher(input.text, kDefaultPassPhrase, plain)) return std::nullopt;
        if (!gb18030_to_utf8(plain, input.text)) return std::nullopt;
    }
    return input;
}
