/*
 * Turns each three-terminal part in the nets into a two-terminal form before the rules run.
 * wiring_facts reads which of the part's two outer ends and middle end appear and which share a
 * net. choose_expansion maps those facts to a case record and end renames, and
 * expand_double_throw_switches records each case and applies its renames to every net.
 */
#include "diagram/builder/three_terminal_expansion.h"

#include <string>

#include "diagram/graph/net_routines.h"
#include "diagram/graph/rule_helpers.h"
#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"

namespace {

struct Facts {
    bool has_left = false, has_middle = false, has_right = false;
    bool all_three = false, left_middle = false, left_right = false, middle_right = false;
};

Facts wiring_facts(const NodeList& nets, const std::string& x) {
    Facts f;
    const std::string left = format_terminal_name(x, terminal_mark::kOuterFirst),
                      middle = format_terminal_name(x, terminal_mark::kMiddle),
                      right = format_terminal_name(x, terminal_mark::kOuterSecond);
    for (const Node& net : nets) {
        const bool l = contains_text(net.terminals, left);
        const bool m = contains_text(net.terminals, middle);
        const bool r = contains_text(net.terminals, right);
        f.has_left |= l;
        f.has_middle |= m;
        f.has_right |= r;
        // Each net sets at most one sharing flag, a net holding all three ends setting only
        // all_three.
        if (l && m && r) f.all_three = true;
        else if (l && m) f.left_middle = true;
        else if (l && r) f.left_right = true;
        else if (m && r) f.middle_right = true;
        // Stops once all three ends have been seen, so a shared pair in a later net is not
        // recorded.
        if (f.has_left && f.has_middle && f.has_right) break;
    }
    return f;
}

// One row of the expansion: the case record it makes and the renames it applies ("" drops).
struct Expansion {
    int case_no = 0;
    int flag = 0;
    int second_flag = 0;
    Renames renames;  // by mark: old mark → new mark ("" drops)
};

// The tests run in order and the first match wins, so later tests may rely on earlier ones having
// failed.
Expansion choose_expansion(const Facts& f) {
    const std::string L(terminal_mark::kOuterFirst), M(terminal_mark::kMiddle), R(terminal_mark::kOuterSecond);
    const std::string up(terminal_mark::kUp), down(terminal_mark::kDown), drop;
    // All three ends wired, each in its own net: the part stays three-terminal, with no renames.
    if (f.has_left && f.has_middle && f.has_right && !f.all_three && !f.left_middle && !f.left_right &&
        !f.middle_right)
        return {0, 0, 0, {}};
    if (f.all_three) return {1, 0, 0, {{L, up}, {M, drop}, {R, drop}}};
    // Example: left and middle sharing a net gives left as the up end, middle dropped, right as
    // the down end, and flag 1.
    if (f.left_middle) return {2, 1, 0, {{L, up}, {M, drop}, {R, down}}};
    if (f.middle_right) return {2, 0, 0, {{L, down}, {M, drop}, {R, up}}};
    if (f.left_right) return {3, 0, 0, {{L, up}, {M, down}, {R, drop}}};
    // Only the outer ends are wired: they become the two ends of a plain element.
    if (f.has_left && f.has_right && !f.has_middle) return {4, 1, 0, {{L, up}, {R, down}}};
    if (f.has_left && f.has_middle && !f.has_right) return {5, 0, 1, {{L, down}, {M, up}}};
    if (f.has_middle && f.has_right && !f.has_left) return {5, 0, 0, {{M, up}, {R, down}}};
    // By this point the middle is the only end present.
    if (f.has_middle) return {6, 0, 0, {{M, up}}};
    if (f.has_left) return {4, 1, 0, {{L, up}}};
    // Reached when only the right end is wired, or when no end is present.
    return {4, 0, 0, {{R, up}}};
}

}  // namespace

int expand_double_throw_switches(NodeList& nets, std::vector<ThreeTerminalCase>& cases) {
    // Counts the parts left as case 0, which stay three-terminal.
    int kept_three_terminal = 0;
    std::vector<std::string> elements;
    collect_three_terminal_components(nets, elements);
    for (const std::string& x : elements) {
        const Expansion e = choose_expansion(wiring_facts(nets, x));
        cases.push_back(ThreeTerminalCase{x, e.case_no, e.flag, e.second_flag});
        if (e.case_no == 0) ++kept_three_terminal;
        Renames renames;
        // Marks become full terminal names of this part; an empty target stays empty so the rename
        // drops the terminal.
        for (const auto& [from, to] : e.renames) renames.emplace_back(x + from, to.empty() ? std::string() : x + to);
        for (Node& net : nets) replace_node_terminals(net, renames);
    }
    return kept_three_terminal;
}
