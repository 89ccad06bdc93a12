// The one reader and writer of terminal names, over every mark and names with digits and CJK.
#include <gtest/gtest.h>

#include "model/names/terminal_name.h"

namespace {
// One expected reading of a terminal name. In every row, element + side + mark spells the name
// exactly, so formatting the parsed parts must give the name back.
struct NameCase {
    const char* name;
    const char* element;
    const char* side;
    const char* mark;
    const char* opposite;  // "" when the mark has no other end
    const char* diagram;   // the name with side and end as the diagram's three-terminal mark
};

// Only the end marks ∧ and ∨ have an opposite end; ○, ◎, ● and the empty name have none. A side
// with an end becomes a three-terminal mark: 左∧ gives ○, 左∨ and 右∧ give ◎, and 右∨ gives ●.
const NameCase kNames[] = {
    {"电源1∧", "电源1", "", "∧", "电源1∨", "电源1∧"},
    {"电源12∨", "电源12", "", "∨", "电源12∧", "电源12∨"},
    {"双掷开关1左∧", "双掷开关1", "左", "∧", "双掷开关1左∨", "双掷开关1○"},
    {"双掷开关1左∨", "双掷开关1", "左", "∨", "双掷开关1左∧", "双掷开关1◎"},
    {"变阻器10右∧", "变阻器10", "右", "∧", "变阻器10右∨", "变阻器10◎"},
    {"变阻器10右∨", "变阻器10", "右", "∨", "变阻器10右∧", "变阻器10●"},
    {"双掷1○", "双掷1", "", "○", "", "双掷1○"},
    {"双掷1◎", "双掷1", "", "◎", "", "双掷1◎"},
    {"双掷1●", "双掷1", "", "●", "", "双掷1●"},
    {"拟组件123∨", "拟组件123", "", "∨", "拟组件123∧", "拟组件123∨"},
    {"多用表1∧", "多用表1", "", "∧", "多用表1∨", "多用表1∧"},
    {"R2∧", "R2", "", "∧", "R2∨", "R2∧"},
    // A side is read only before an end mark, and never as the whole element.
    {"左∧", "左", "", "∧", "左∨", "左∧"},
    {"开关左1○", "开关左1", "", "○", "", "开关左1○"},
    {"∧", "", "", "∧", "∨", "∧"},
    {"", "", "", "", "", ""},
};
}  // namespace

// Each row goes through every parser and formatter. Where an opposite exists, taking its opposite
// must return the original name, so pairing is its own inverse.
TEST(TerminalName, ParsesFormatsAndPairsEveryMark) {
    for (const NameCase& c : kNames) {
        const TerminalName t = parse_terminal_name(c.name);
        EXPECT_EQ(t.element, c.element) << c.name;
        EXPECT_EQ(t.side, c.side) << c.name;
        EXPECT_EQ(t.mark, c.mark) << c.name;
        EXPECT_EQ(format_terminal_name(t), c.name) << c.name;
        EXPECT_EQ(format_terminal_name(t.element, t.mark, t.side), c.name) << c.name;
        EXPECT_EQ(element_of_terminal(c.name), c.element) << c.name;
        EXPECT_EQ(opposite_terminal_end(c.name), c.opposite) << c.name;
        EXPECT_EQ(to_three_terminal_name(c.name), c.diagram) << c.name;
        if (*c.opposite) EXPECT_EQ(opposite_terminal_end(c.opposite), c.name) << c.name;
    }
}

// Each is_ check accepts a single whole mark only. That is why "左∧", made of two marks, and the
// ASCII "^" belong to no kind.
TEST(TerminalName, MarksAreSortedIntoTheirKinds) {
    struct Case { const char* text; bool end, side, three; } cases[] = {
        {"∧", true, false, false}, {"∨", true, false, false}, {"左", false, true, false},
        {"右", false, true, false}, {"○", false, false, true}, {"◎", false, false, true},
        {"●", false, false, true}, {"^", false, false, false}, {"", false, false, false},
        {"左∧", false, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(is_end_mark(c.text), c.end) << c.text;
        EXPECT_EQ(is_side_mark(c.text), c.side) << c.text;
        EXPECT_EQ(is_three_terminal_mark(c.text), c.three) << c.text;
    }
    // Unlike the is_ checks, this finds a three-terminal mark anywhere inside a longer text.
    EXPECT_TRUE(contains_three_terminal_mark("拟组件1○|双掷2●"));
    EXPECT_TRUE(contains_three_terminal_mark("◎"));
    EXPECT_FALSE(contains_three_terminal_mark("电源1∧ 变阻器1右∨"));
    // Only a side paired with an end mark yields a three-terminal mark; any other pair gives "".
    EXPECT_EQ(three_terminal_mark("右", "○"), "");
    EXPECT_EQ(three_terminal_mark("", "∧"), "");

    // Only the outer marks ○ and ● swap with each other. The middle ◎, end marks, the empty text
    // and a two-mark text all give "".
    for (auto [in, out] : {std::pair{"○", "●"}, {"●", "○"}, {"◎", ""}, {"∧", ""}, {"", ""}, {"○●", ""}})
        EXPECT_EQ(other_outer_mark(in), out) << in;
}

// Only a trailing mark is flipped. "○双掷1∨" ends in ∨ and stays unchanged, and ◎ maps to itself.
TEST(TerminalName, FlipsTheOuterMarksOfThreeTerminalNames) {
    for (auto [in, out] : {std::pair{"X○", "X●"}, {"X●", "X○"}, {"X◎", "X◎"}, {"X∧", "X∧"}, {"", ""},
                           {"拟组件12○", "拟组件12●"}, {"○双掷1∨", "○双掷1∨"}})
        EXPECT_EQ(flip_three_terminal_mark(in), out) << in;
    // The list form flips each entry in place and leaves entries without an outer mark as they
    // are.
    std::vector<std::string> list = {"A○", "B●", "C∨"};
    flip_three_terminal_marks(list);
    EXPECT_EQ(list, (std::vector<std::string>{"A●", "B○", "C∨"}));
}

// Lengths count characters, not UTF-8 bytes: "电源1∧" is 4. last_char and drop_last_char split off
// one whole multi-byte character, and the empty text gives empty results.
TEST(Utf8Chars, StepsWholeCharacters) {
    struct Case { const char* text; int length; const char* last; const char* rest; } cases[] = {
        {"电源1∧", 4, "∧", "电源1"}, {"R12", 3, "2", "R1"}, {"Ω", 1, "Ω", ""}, {"a", 1, "a", ""},
        {"", 0, "", ""}, {"变阻器2右∨", 6, "∨", "变阻器2右"}};
    for (const Case& c : cases) {
        EXPECT_EQ(utf8_length(c.text), c.length) << c.text;
        EXPECT_EQ(last_char(c.text), c.last) << c.text;
        EXPECT_EQ(drop_last_char(c.text), c.rest) << c.text;
    }
}
