/*
 * Terminal names are taken apart and put together here: a part's element, an optional side mark
 * and an end mark, each mark being one character as last_char reads it. Parsing peels the end mark
 * and, only when that is an end mark, a side mark. The three-terminal helpers map side-and-end
 * pairs to the outer and middle marks of switches and rheostats and swap the two outer ones.
 */
#include "model/names/terminal_name.h"

#include <array>

namespace mk = terminal_mark;

TerminalName parse_terminal_name(const std::string& name) {
    TerminalName t;
    // The last character is taken as the mark whatever it is, and the element keeps everything
    // before it.
    t.mark = last_char(name);
    t.element = name.substr(0, name.size() - t.mark.size());
    if (!is_end_mark(t.mark)) return t;
    const std::string side = last_char(t.element);
    // The size check keeps a side mark that is the whole element as the element, so a parse never
    // leaves an empty element.
    if (is_side_mark(side) && side.size() < t.element.size()) {
        t.side = side;
        t.element.resize(t.element.size() - side.size());
    }
    return t;
}

std::string format_terminal_name(const TerminalName& name) { return name.element + name.side + name.mark; }

std::string format_terminal_name(const std::string& element, std::string_view mark, std::string_view side) {
    std::string s = element;
    s.append(side);
    s.append(mark);
    return s;
}

// Only the last character goes, so a side mark stays on the returned text.
std::string strip_terminal_mark(const std::string& terminal_name) { return drop_last_char(terminal_name); }

std::string element_of_terminal(const std::string& terminal_name) { return parse_terminal_name(terminal_name).element; }

// The side stays where it stands, so only the end mark is exchanged; the diagram asks this of every
// terminal it folds, so no parts are taken apart.
std::string opposite_terminal_end(const std::string& terminal_name) {
    const std::string_view name = terminal_name;
    // The up mark is tried before the down one, and a name ending in neither gives an empty
    // string.
    for (const auto& [from, to] : {std::pair{mk::kUp, mk::kDown}, std::pair{mk::kDown, mk::kUp}})
        if (name.ends_with(from)) {
            std::string out(name.substr(0, name.size() - from.size()));
            out.append(to);
            return out;
        }
    return {};
}

bool is_end_mark(std::string_view mark) { return mark == mk::kUp || mark == mk::kDown; }

bool is_side_mark(std::string_view side) { return side == mk::kLeft || side == mk::kRight; }

bool is_three_terminal_mark(std::string_view mark) {
    return mark == mk::kOuterFirst || mark == mk::kMiddle || mark == mk::kOuterSecond;
}

bool contains_three_terminal_mark(const std::string& text) {
    for (std::string_view m : {mk::kOuterFirst, mk::kMiddle, mk::kOuterSecond})
        if (text.find(m) != std::string::npos) return true;
    return false;
}

std::string three_terminal_mark(std::string_view side, std::string_view mark) {
    // The two inner halves of the switch or the rheostat become the one middle terminal.
    struct Row { std::string_view side, mark, result; };
    static constexpr std::array<Row, 4> rows = {{{mk::kLeft, mk::kUp, mk::kOuterFirst},
                                                 {mk::kLeft, mk::kDown, mk::kMiddle},
                                                 {mk::kRight, mk::kUp, mk::kMiddle},
                                                 {mk::kRight, mk::kDown, mk::kOuterSecond}}};
    for (const Row& r : rows)
        if (r.side == side && r.mark == mark) return std::string(r.result);
    return {};
}

std::string to_three_terminal_name(const std::string& terminal_name) {
    const TerminalName t = parse_terminal_name(terminal_name);
    const std::string mark = three_terminal_mark(t.side, t.mark);
    // A name without a side, or with a side-and-mark pair the table lacks, comes back unchanged.
    return mark.empty() ? terminal_name : t.element + mark;
}

std::string_view other_outer_mark(std::string_view mark) {
    if (mark == mk::kOuterFirst) return mk::kOuterSecond;
    if (mark == mk::kOuterSecond) return mk::kOuterFirst;
    return {};
}

std::string flip_three_terminal_mark(const std::string& terminal_name) {
    // Only the last character is looked at, so a middle mark or any other mark leaves the name as
    // it is.
    const std::string_view other = other_outer_mark(last_char(terminal_name));
    return other.empty() ? terminal_name : format_terminal_name(strip_terminal_mark(terminal_name), other);
}

void flip_three_terminal_marks(std::vector<std::string>& names) {
    for (std::string& t : names) t = flip_three_terminal_mark(t);
}
