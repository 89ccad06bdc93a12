// Two-terminal elements whose ends lie at two different terminals of a three-terminal element X
// fold into a new three-terminal element in X's place; the code tells which pairs are bridged.
#include "diagram/graph/net_routines.h"
#include "diagram/graph/reducer_support.h"
#include "diagram/graph/rule_helpers.h"
#include "diagram/graph/rules.h"
#include "model/names/terminal_name.h"

namespace mk = terminal_mark;

namespace {

using reducer::height_of;
using reducer::larger;
using reducer::width_of;

// The ends of elements across X: e at X○ for ○–●, d at X○ for ○–◎, c at X◎ for ◎–●.
struct Across {
    std::string e, d, c;
};

// An empty field means no such element was found. When several elements qualify for the same
// field, the last one in the name list wins.
Across elements_across(const NodeList& nodes, const std::string& x, const std::vector<std::string>& names) {
    const std::string xo = format_terminal_name(x, mk::kOuterFirst), xe = format_terminal_name(x, mk::kMiddle),
                      xb = format_terminal_name(x, mk::kOuterSecond);
    Across found;
    for (const std::string& y : names) {
        // Each other element y is tested by which of X's three terminals share a node with y's up
        // and down ends. The first matching pattern in the chain decides, so one y fills at most
        // one field. If y's up end shares a node with X○ and its down end shares one with X●, e
        // becomes y's up end.
        if (y == kSupplyGroup || y == x) continue;
        const std::string up = format_terminal_name(y, mk::kUp), down = format_terminal_name(y, mk::kDown);
        const auto both = [&](const std::string& a, const std::string& b) {
            return reducer::some_node_holds_both(nodes, a, b);
        };
        const bool o_up = both(xo, up), o_down = both(xo, down), b_up = both(xb, up), b_down = both(xb, down);
        const bool e_up = both(xe, up), e_down = both(xe, down);
        if (o_up && b_down) found.e = up;
        else if (o_down && b_up) found.e = down;
        else if (o_up && e_down) found.d = up;
        else if (o_down && e_up) found.d = down;
        else if (b_up && e_down) found.c = down;
        else if (b_down && e_up) found.c = up;
    }
    return found;
}

// Folds at most one X per call and then returns true, because the element and name lists gathered
// at the start no longer match the rewritten nodes. Returns false when no three-terminal element
// has any element across it.
bool fold_one_element_across(DiagramGraph& g) {
    std::vector<std::string> elements, names;
    collect_three_terminal_components(g.nodes, elements);
    collect_node_component_names(g.nodes, names);
    for (const std::string& x : elements) {
        const Across a = elements_across(g.nodes, x, names);
        if (a.e.empty() && a.d.empty() && a.c.empty()) continue;
        const std::vector<VirtualComponent>& t = g.table;
        const std::string xo = format_terminal_name(x, mk::kOuterFirst);
        // X's size is read through its ○ end, the same end that heads the member list.
        const double wx = width_of(xo, t), hx = height_of(xo, t);
        const auto w = [&](const std::string& m) { return width_of(m, t); };
        const auto h = [&](const std::string& m) { return height_of(m, t); };
        CompositionCode code;
        std::vector<std::string> members = {xo};
        double width = 0.0, height = 0.0;
        // The seven codes cover every non-empty mix of e, d and c. Members list X○ first, then the
        // across ends in e, d, c order. For ┾ with X and d both sized 1 × 1, width is 1 + 1 + 0.5
        // = 2.5 and height is 1 + 1 + 0.375 = 2.375.
        if (a.d.empty() && a.c.empty()) {
            code = "┿";
            members.push_back(a.e);
            width = larger(wx, w(a.e)) + 0.5;
            height = hx + h(a.e);
        } else if (a.e.empty() && a.c.empty()) {
            code = "┾";
            members.push_back(a.d);
            width = wx + w(a.d) + 0.5;
            height = hx + h(a.d) + 0.375;
        } else if (a.e.empty() && a.d.empty()) {
            code = "╆";
            members.push_back(a.c);
            width = wx + w(a.c) + 0.5;
            height = hx + h(a.c) + 0.375;
        } else if (a.e.empty()) {
            code = "╀";
            members.insert(members.end(), {a.d, a.c});
            width = wx + w(a.d) + w(a.c) + 0.5;
            height = hx + larger(h(a.d), h(a.c)) + 0.375;
        } else if (a.c.empty()) {
            code = "╁";
            members.insert(members.end(), {a.e, a.d});
            width = larger(w(a.e), wx + w(a.d)) + 0.5;
            height = hx + h(a.e) + h(a.d) + 0.375;
        } else if (a.d.empty()) {
            code = "╉";
            members.insert(members.end(), {a.e, a.c});
            width = larger(w(a.e), wx + w(a.c)) + 0.5;
            height = hx + h(a.e) + h(a.c) + 0.375;
        } else {
            code = "╂";
            members.insert(members.end(), {a.e, a.d, a.c});
            width = larger(w(a.e), wx + w(a.d) + w(a.c)) + 0.5;
            height = hx + h(a.e) + larger(h(a.d), h(a.c)) + 0.375;
        }
        // The new element v takes over X's three marked terminal names, so in the nodes it stands
        // where X stood as a three-terminal element.
        const std::string v = reducer::append_derived(g, code, members, width, height, {"左"});
        Renames renames;
        for (std::string_view mark : {mk::kOuterFirst, mk::kMiddle, mk::kOuterSecond})
            renames.emplace_back(format_terminal_name(x, mark), format_terminal_name(v, mark));
        reducer::drop_later_members(renames, members);
        reducer::rewrite_nodes(g.nodes, renames);
        return true;
    }
    return false;
}

}  // namespace

int reduce_element_across_three_terminal(DiagramGraph& graph) {
    return reducer::repeat_step(graph, fold_one_element_across);
}
