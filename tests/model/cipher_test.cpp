/*
 * Checks the DES primitives against known vectors and the way a pass phrase folds into a key. It
 * also checks the frame that encipher builds: a four-byte little-endian length, then the data,
 * then zero padding to a whole block. Both drawing surfaces make a round trip through text and
 * cipher, decipher must refuse malformed input without touching its output, and md5_hex must give
 * lower-case hex. Hex helpers convert between the vectors' notation and raw bytes.
 */
#include <gtest/gtest.h>

#include "model/cipher.h"
#include "model/experiment_text.h"
#include "model/model_state.h"
#include "platform/text.h"
#include "sample_drawings.h"

namespace {

// Reads pairs of hex digits; an odd trailing digit is dropped, because k + 1 must stay inside the
// string.
std::string from_hex(const std::string& hex) {
    std::string out;
    for (size_t k = 0; k + 1 < hex.size(); k += 2) out += static_cast<char>(std::stoi(hex.substr(k, 2), nullptr, 16));
    return out;
}

// Upper-case digits, so results compare with the vectors as written.
std::string to_hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Key bytes as the cipher takes them: least-significant bit first.
std::string reversed_key_bytes(const std::string& standard_hex) {
    // Each byte's bits are mirrored, bit k moving to bit 7 - k, so 0x01 becomes 0x80 and 0x13
    // becomes 0xC8.
    std::string bytes = from_hex(standard_hex);
    for (char& c : bytes) {
        unsigned char b = static_cast<unsigned char>(c), r = 0;
        for (int k = 0; k < 8; ++k)
            if (b & (1u << k)) r |= static_cast<unsigned char>(0x80u >> k);
        c = static_cast<char>(r);
    }
    return bytes;
}

TEST(Cipher, PublishedDesVectorsThroughTheKeyPath) {
    struct Case { const char* key; const char* plain; const char* cipher; } cases[] = {
        {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
        {"0E329232EA6D0D73", "8787878787878787", "0000000000000000"},
        {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},  // variable plaintext
        {"0101010101010101", "0000000000000001", "166B40B44ABA4BD6"},
        {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},  // variable key
        {"7CA110454A1A6E57", "01A1D6D039776742", "690F5B0D9A26939B"},  // sample data
        {"0131D9619DC1376E", "5CD54CA83DEF57DA", "7A389D10354BD271"},
    };
    for (const Case& c : cases) {
        // Keys go through des_key_from_bytes, so the key path a phrase uses is tested too. Each
        // vector is checked in both directions: encrypting the plain block and decrypting the
        // cipher block.
        const DesKey key = des_key_from_bytes(reversed_key_bytes(c.key));
        const std::string block = from_hex(c.plain);
        EXPECT_EQ(to_hex(des_ecb(block, key, true)), c.cipher) << c.key;
        EXPECT_EQ(des_ecb(from_hex(c.cipher), key, false), block) << c.key;
    }
}

TEST(Cipher, PassPhraseFoldsIntoEightBytesOfItsGb18030Text) {
    // "ABCDEFGHIJ": bytes 9 and 10 fold onto bytes 1 and 2.
    const std::string folded = {char(0x41 ^ 0x49), char(0x42 ^ 0x4A), 'C', 'D', 'E', 'F', 'G', 'H'};
    EXPECT_EQ(des_key_from_phrase("ABCDEFGHIJ"), des_key_from_bytes(folded));
    EXPECT_EQ(des_key_from_phrase("ABCDEFGHIJ")[2], 0xC2);  // 'C' 0x43 bit-reversed
    // Chinese text is folded as its two-byte code: "电" is B5 E7.
    EXPECT_EQ(des_key_from_phrase("电"), des_key_from_bytes("\xB5\xE7"));
    EXPECT_EQ(des_key_from_phrase(""), DesKey{});
}

TEST(Cipher, FrameIsLengthDataAndZeroPadding) {
    const DesKey key = des_key_from_phrase(kDefaultPassPhrase);
    // Sizes are 4 plus the data length, rounded up to 8: "" gives 4 → 8, "abcd" 8 → 8, "abcde" 9 →
    // 16. The last string is 10 UTF-8 bytes as given, so 14 → 16.
    struct Case { std::string data; size_t size; } cases[] = {{"", 8}, {"abcd", 8}, {"abcde", 16}, {"电源1‖", 16}};
    for (const Case& c : cases) {
        const std::string sealed = encipher(c.data, kDefaultPassPhrase);
        ASSERT_EQ(sealed.size(), c.size) << c.data;
        const std::string frame = des_ecb(sealed, key, false);
        // The length is read as four little-endian bytes; the top byte is widened to uint32_t
        // before its 24-bit shift, so the shift is not done in signed int.
        const std::uint32_t n = static_cast<std::uint8_t>(frame[0]) | static_cast<std::uint8_t>(frame[1]) << 8 |
                                static_cast<std::uint8_t>(frame[2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(frame[3])) << 24;
        EXPECT_EQ(n, c.data.size());
        EXPECT_EQ(frame.substr(4, n), c.data);
        EXPECT_EQ(frame.substr(4 + n), std::string(c.size - 4 - n, '\0'));
    }
}

TEST(Cipher, DrawingsRoundTripThroughTextAndCipher) {
    for (Surface kind : {Surface::ExperimentArea, Surface::Board}) {
        // Each surface starts from a fresh model holding both sample drawings. The model is reset
        // before parsing, so the second serialisation can only come from the parsed text.
        reset_model_state();
        samples::fill_experiment();
        samples::fill_hand_drawing();
        const std::string text = serialise_circuit_text(kind);
        // The phrase mixes Chinese and ASCII, so both multi-byte and single-byte characters are
        // folded into the key.
        const std::string sealed = encipher(utf8_to_gb18030(text), "任意口令 with ASCII");
        std::string bytes, back;
        ASSERT_TRUE(decipher(sealed, "任意口令 with ASCII", bytes));
        ASSERT_TRUE(gb18030_to_utf8(bytes, back));
        reset_model_state();
        ASSERT_TRUE(parse_circuit_text(back, kind));
        EXPECT_EQ(serialise_circuit_text(kind), text);
    }
    reset_model_state();
}

TEST(Cipher, DecipherRefusesWhatIsNotAFrameUnderThatPhrase) {
    const std::string data = "电源1■电源■0■电源■0■0■10■20■4.5■0■0■0■0■0■1■0■0■0■0■‖";
    const std::string sealed = encipher(data, "口令");
    const DesKey key = des_key_from_phrase("口令");
    // Builds a frame whose length field is n and whose body is zeros, enciphered under the right
    // key, so only the length or size is wrong.
    auto frame_with_length = [&](std::uint32_t n, size_t size) {
        std::string frame(size, '\0');
        for (int k = 0; k < 4; ++k) frame[static_cast<size_t>(k)] = static_cast<char>(n >> (8 * k));
        return des_ecb(frame, key, true);
    };
    // Changing byte 3 garbles the whole first decrypted block, which holds the length field.
    std::string corrupt = sealed;
    corrupt[3] = static_cast<char>(corrupt[3] ^ 0x5A);
    std::string bad_padding_frame = des_ecb(sealed, key, false);
    bad_padding_frame.back() = 'x';
    // A length of 2 needs 4 + 2 = 6 bytes, one block, so a 16-byte frame has a block too many; a
    // length of 100 asks for more than the 16 bytes present.
    struct Case { const char* what; std::string bytes; const char* phrase; } cases[] = {
        {"empty", "", "口令"},
        {"wrong key", sealed, "别的口令"},
        {"corrupt first block", corrupt, "口令"},
        {"truncated to whole blocks", sealed.substr(0, 8), "口令"},
        {"truncated inside a block", sealed.substr(0, sealed.size() - 3), "口令"},
        {"one byte", "x", "口令"},
        {"extra block", sealed + sealed.substr(0, 8), "口令"},
        {"length larger than the data", frame_with_length(100, 16), "口令"},
        {"length near 4 GiB", frame_with_length(0xFFFFFFFFu, 16), "口令"},
        {"frame longer than the length needs", frame_with_length(2, 16), "口令"},
        {"padding not zero", des_ecb(bad_padding_frame, key, true), "口令"},
    };
    for (const Case& c : cases) {
        // out starts as a marker, so each refusal is also shown to leave the output as it was.
        std::string out = "unchanged";
        EXPECT_FALSE(decipher(c.bytes, c.phrase, out)) << c.what;
        EXPECT_EQ(out, "unchanged") << c.what;
    }
    std::string out;
    ASSERT_TRUE(decipher(sealed, "口令", out));
    EXPECT_EQ(out, data);
}

// The digests are checked as 32 lower-case hex digits for these fixed inputs.
TEST(Digest, Md5IsLowerCaseHex) {
    EXPECT_EQ(md5_hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5_hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5_hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
}

}  // namespace
