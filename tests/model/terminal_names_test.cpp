#include <gtest/gtest.h>

#include "model/terminal_names.h"
#include "platform/text.h"

TEST(TerminalNames, StripDropsTheFinalMark) {
    struct Case { const char* in; const char* out; } cases[] = {
        {"电源1∧", "电源1"}, {"双掷开关1左∨", "双掷开关1左"}, {"拟组件12∨", "拟组件12"},
        {"∧", ""}, {"", ""}, {"R1∧", "R1"}};
    for (const auto& c : cases) EXPECT_EQ(strip_terminal_mark(c.in), c.out) << c.in;
}

TEST(TextHelpers, GbkLengthCountsChineseAsTwo) {
    EXPECT_EQ(gbk_byte_length("L12"), 3);
    EXPECT_EQ(gbk_byte_length("电阻3"), 5);
    EXPECT_EQ(gbk_byte_length(""), 0);
    EXPECT_EQ(is_single_byte_text("HA2"), 1);
    EXPECT_EQ(is_single_byte_text("电源"), 0);
    EXPECT_EQ(is_single_byte_text(""), 1);
}

TEST(TextHelpers, Gb18030RoundTrip) {
    const std::string text = "电源1‖■⊙▲★●┇ abc Ω∧∨○◎";
    std::string back;
    ASSERT_TRUE(gb18030_to_utf8(utf8_to_gb18030(text), back));
    EXPECT_EQ(back, text);
    EXPECT_EQ(utf8_to_gb18030("电").size(), 2u);
}
