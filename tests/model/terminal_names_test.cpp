#include <gtest/gtest.h>

#include "model/terminal_names.h"
#include "platform/text.h"

TEST(TerminalNames, StripDropsTheFinalMark) {
    struct Case { const char* in; const char* out; } cases[] = {
        {"电源1∧", "电源1"}, {"双掷开关1左∨", "双掷开关1左"}, {"拟组件12∨", "拟组件12"},
        {"拟电源1∨", "拟电源1"}, {"双掷1○", "双掷1"}, {"变阻器2◎", "变阻器2"}, {"电阻1※", "电阻1"},
        {"∧", ""}, {"a", ""}, {"", ""}, {"R1∧", "R1"}, {"多用表1∨", "多用表1"}};
    for (const auto& c : cases) {
        const std::string in = c.in;
        EXPECT_EQ(strip_terminal_mark(in), c.out) << c.in;
        EXPECT_EQ(in, c.in);
    }
}

TEST(TerminalNames, ListLookupsCompareExactly) {
    const std::vector<std::string> names = {"电源1∧", "R1", "", "电源1∧"};
    EXPECT_EQ(contains_text(names, "电源1∧"), 1);
    EXPECT_EQ(contains_text(names, ""), 1);
    EXPECT_EQ(contains_text(names, "r1"), 0);
    EXPECT_EQ(contains_text(names, "R1 "), 0);
    EXPECT_EQ(contains_text(names, "电源1"), 0);
    EXPECT_EQ(contains_text({}, ""), 0);
    EXPECT_EQ(contains_int({3, -1, 0}, -1), 1);
    EXPECT_EQ(contains_int({3, -1, 0}, 0), 1);
    EXPECT_EQ(contains_int({3, -1, 0}, 4), 0);
    EXPECT_EQ(contains_int({}, 0), 0);
}

TEST(TextHelpers, GbkLengthCountsChineseAsTwo) {
    EXPECT_EQ(gbk_byte_length("L12"), 3);
    EXPECT_EQ(gbk_byte_length("电阻3"), 5);
    EXPECT_EQ(gbk_byte_length(""), 0);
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
