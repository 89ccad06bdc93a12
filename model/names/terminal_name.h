#pragma once
// Terminal names, the one place that reads and writes them. A terminal name is the element's
// identifier, for a double-throw switch or a rheostat a side mark ("左"/"右"), and one end mark:
// "电源1∧", "双掷开关1右∨". In the diagram the half-terminals of a three-terminal element become
// "○", "◎" and "●" ("双掷开关1◎"). An empty name is a free wire end.
#include <string>
#include <string_view>
#include <vector>

#include "model/names/utf8_chars.h"

namespace terminal_mark {
inline constexpr std::string_view kUp = "∧";
inline constexpr std::string_view kDown = "∨";
inline constexpr std::string_view kLeft = "左";
inline constexpr std::string_view kRight = "右";
inline constexpr std::string_view kOuterFirst = "○";
inline constexpr std::string_view kMiddle = "◎";
inline constexpr std::string_view kOuterSecond = "●";
}  // namespace terminal_mark

struct TerminalName {
    std::string element;  // "双掷开关1"
    std::string side;     // "左", "右" or empty
    std::string mark;     // the last character: "∧", "∨", "○", "◎", "●" (empty for a free end)
    bool operator==(const TerminalName&) const = default;
};

// A side is read only before an end mark "∧"/"∨"; the mark is always the last character.
TerminalName parse_terminal_name(const std::string& name);
std::string format_terminal_name(const TerminalName& name);
std::string format_terminal_name(const std::string& element, std::string_view mark, std::string_view side = {});

// The name without its last character, the end mark ("电源1∧" -> "电源1", "双掷开关1左∧" -> "双掷开关1左").
std::string strip_terminal_mark(const std::string& terminal_name);
// The element a terminal belongs to, mark and side dropped ("双掷开关1左∧" -> "双掷开关1"); "" for a free end.
std::string element_of_terminal(const std::string& terminal_name);
// The other end of a two-ended terminal ("电灯1∧" <-> "电灯1∨", the side kept); "" for any other mark.
std::string opposite_terminal_end(const std::string& terminal_name);

bool is_end_mark(std::string_view mark);             // "∧" or "∨"
bool is_side_mark(std::string_view side);            // "左" or "右"
bool is_three_terminal_mark(std::string_view mark);  // "○", "◎" or "●"
// True when "○", "◎" or "●" stands anywhere in the text.
bool contains_three_terminal_mark(const std::string& text);
// The diagram's mark for a side and end: "左∧" "○", "左∨" "◎", "右∧" "◎", "右∨" "●"; "" for any other pair.
std::string three_terminal_mark(std::string_view side, std::string_view mark);
// The terminal with its side and end replaced by the diagram's mark; a name without a side stays as it is.
std::string to_three_terminal_name(const std::string& terminal_name);
// The other outer mark, "○" <-> "●"; "" for any other text.
std::string_view other_outer_mark(std::string_view mark);
// "X○" <-> "X●"; any other name stays as it is. The list form turns every name of the list.
std::string flip_three_terminal_mark(const std::string& terminal_name);
void flip_three_terminal_marks(std::vector<std::string>& names);
