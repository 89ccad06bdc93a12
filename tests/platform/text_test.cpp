/*
 * Checks the text helpers against fixed cases. Byte counts treat each non-ASCII character as two
 * bytes, and character counts go by code point. The last whole code point is split off a string.
 * Text converts between UTF-8 and GB18030 both ways, and malformed GB18030 input is refused.
 */
#include <gtest/gtest.h>

#include "platform/text.h"

TEST(TextLengths, CodePageBytesAndCharacters) {
    // gbk is the expected two-per-wide-character byte count and chars the code point count. "电源1"
    // gives 2+2+1 = 5 bytes and 3 characters. "𠀀" takes four bytes in UTF-8 yet still counts 2, so
    // the count goes by character, not by UTF-8 length; CR and LF count one each.
    struct Case { const char* text; int gbk; int chars; } cases[] = {
        {"", 0, 0},
        {"R1", 2, 2},
        {"电源1", 5, 3},
        {"∧", 2, 1},         // terminal marks are single characters of two bytes
        {"Ω", 2, 1},         // a two-byte UTF-8 letter still counts 2
        {"𠀀", 2, 1},        // outside the basic plane: one character, counted 2
        {"a\r\nb", 4, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gbk_byte_length(c.text), c.gbk) << c.text;
        EXPECT_EQ(utf8_length(c.text), c.chars) << c.text;
    }
}

TEST(TextLengths, LastCharacterIsWholeCodePoints) {
    // The "R𠀀" case makes sure a four-byte UTF-8 sequence is split off whole. A one-character
    // string leaves an empty rest, and empty input gives empty for both calls.
    struct Case { const char* text; const char* last; const char* rest; } cases[] = {
        {"电源1∧", "∧", "电源1"}, {"R𠀀", "𠀀", "R"}, {"a", "a", ""}, {"电", "电", ""}, {"", "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(last_char(c.text), c.last) << c.text;
        EXPECT_EQ(drop_last_char(c.text), c.rest) << c.text;
    }
}

TEST(Gb18030, RoundTripsEveryPlaneAndControlCharacters) {
    // The NUL is appended as std::string(1, '\0') because a literal would end the text there. The
    // round trip must keep it, the control characters and the character outside the basic plane.
    const std::string text = std::string("电源1‖■⊙▲★●┇ abc Ω∧∨○◎ €𠀀\r\n\t") + std::string(1, '\0') + "末";
    std::string back;
    ASSERT_TRUE(gb18030_to_utf8(utf8_to_gb18030(text), back));
    EXPECT_EQ(back, text);
    EXPECT_EQ(utf8_to_gb18030("电"), "\xB5\xE7");
    // Characters outside the basic plane take GB18030's four-byte form.
    EXPECT_EQ(utf8_to_gb18030("𠀀").size(), 4u);  // four-byte form
    EXPECT_EQ(utf8_to_gb18030(""), "");
}

TEST(Gb18030, InvalidBytesAreRefused) {
    // Each case either stops partway through a multi-byte sequence or uses a byte that cannot
    // appear where it stands.
    struct Case { const char* what; std::string bytes; } cases[] = {
        {"lead byte cut off at the end", std::string("\xB5\xE7\xB5", 3)},
        {"four-byte form cut off", std::string("\x95\x32\x82", 3)},
        {"0xFF is never a lead byte", std::string("a\xFF" "b", 3)},
        {"bad trail byte", std::string("\xB5\x7F", 2)},
    };
    for (const auto& c : cases) {
        std::string out = "unchanged";
        EXPECT_FALSE(gb18030_to_utf8(c.bytes, out)) << c.what;
    }
    std::string out;
    // Empty input is not an error: it converts to an empty output.
    EXPECT_TRUE(gb18030_to_utf8("", out));
    EXPECT_EQ(out, "");
}

TEST(TextHelpers, GbkLengthCountsChineseAsTwo) {
    EXPECT_EQ(gbk_byte_length("L12"), 3);
    EXPECT_EQ(gbk_byte_length("电阻3"), 5);
    EXPECT_EQ(gbk_byte_length(""), 0);
    // is_single_byte_text returns 1 for text made only of single-byte characters, including empty
    // text and tabs. A Chinese character, Ω or the full-width digit in "R１" each give 0.
    struct Case { const char* text; int single; } cases[] = {
        {"HA2", 1}, {"", 1}, {"a b~\t", 1}, {"电源", 0}, {"L1Ω", 0}, {"R１", 0}};
    for (const auto& c : cases) EXPECT_EQ(is_single_byte_text(c.text), c.single) << c.text;
}

TEST(TextHelpers, Gb18030RoundTrip) {
    const std::string text = "电源1‖■⊙▲★●┇ abc Ω∧∨○◎";
    std::string back;
    ASSERT_TRUE(gb18030_to_utf8(utf8_to_gb18030(text), back));
    EXPECT_EQ(back, text);
    EXPECT_EQ(utf8_to_gb18030("电").size(), 2u);
}
