#pragma once
// The data cipher of drawing files and the digest of the help file.
#include <array>
#include <cstdint>
#include <string>

// Setting that holds the pass phrase of drawing files, and its default.
inline constexpr const char* kPassPhraseKey = "WJMY";
inline constexpr const char* kDefaultPassPhrase = "电学实验室";

using DesKey = std::array<std::uint8_t, 8>;

// Key bytes XOR-folded into eight, each bit-reversed: the cipher takes key bits least-significant
// first, a standard DES most-significant first.
DesKey des_key_from_bytes(const std::string& bytes);
// The key of a pass phrase (UTF-8), folded from its GB18030 bytes.
DesKey des_key_from_phrase(const std::string& phrase);
// Plain DES-ECB over whole 8-byte blocks (the size must be a multiple of 8).
std::string des_ecb(const std::string& blocks, const DesKey& key, bool encrypt);

// DES-ECB of the frame: 4-byte little-endian length, the data, zero bytes to a multiple of 8.
std::string encipher(const std::string& bytes, const std::string& phrase);
// False, leaving out untouched, when the bytes are not a frame enciphered under that phrase.
bool decipher(const std::string& bytes, const std::string& phrase, std::string& out);

// MD5 of a byte block as 32 lower-case hexadecimal characters.
std::string md5_hex(const std::string& bytes);
