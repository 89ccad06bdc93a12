/*
 * Checks two text helpers. strip_terminal_mark returns a copy without the final character, whether
 * that is a mark or not ("a" gives ""), and leaves its argument unchanged. contains_text and
 * contains_int answer 1 or 0 for an exact match in a list.
 */
#include <gtest/gtest.h>

#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"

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

// A match must be exact: case, a trailing space or a bare prefix all miss. The duplicate "电源1∧"
// still gives 1, so the result reports presence, not a count.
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
