// The program's 1-based numbers reach their lists only through at1() and erase_at1(): a number
// that names no entry must throw, never read or remove a neighbour.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/names/one_based.h"

TEST(OneBased, ANumberNamesItsEntryAndNoOther) {
    std::vector<std::string> list = {"a", "b", "c"};
    const std::array<int, 3> table = {10, 20, 30};
    EXPECT_EQ(at1(list, 1), "a");
    EXPECT_EQ(at1(table, 3), 30);
    for (int number : {0, -1, 4}) {
        SCOPED_TRACE(number);
        EXPECT_THROW(at1(list, number), std::out_of_range);
        EXPECT_THROW(at1(table, number), std::out_of_range);
        EXPECT_THROW(erase_at1(list, number), std::out_of_range);
    }
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c"}));
    erase_at1(list, 2);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c"}));
    erase_at1(list, 2);
    EXPECT_EQ(list, (std::vector<std::string>{"a"}));
}
