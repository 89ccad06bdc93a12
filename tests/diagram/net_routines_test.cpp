// The graph helpers the diagram's rules rely on, case by case.
#include <gtest/gtest.h>

#include "model/names/terminal_name.h"
#include "diagram/builder/source_nets.h"
#include "diagram/graph/net_routines.h"

using Texts = std::vector<std::string>;

// Each entry takes the new text of the first pair whose old text equals it. Pairs are matched
// against the entry as it was, so renames never chain. An empty new text removes the entry, and a
// pair with an empty old text is ignored.
TEST(NetRoutines, ReplaceNodeTerminals) {
    struct Case {
        const char* name;
        Texts before;
        Renames pairs;
        Texts after;
    } cases[] = {
        {"drop one, rename another, order kept", {"A∧", "B∧", "C∧"}, {{"B∧", ""}, {"C∧", "N∨"}}, {"A∧", "N∨"}},
        {"renames never chain", {"p∧", "q∧"}, {{"p∧", "q∧"}, {"q∧", "r∧"}}, {"q∧", "r∧"}},
        {"first matching pair wins", {"x∧"}, {{"x∧", "one∧"}, {"y∧", "two∧"}, {"x∧", "three∧"}}, {"one∧"}},
        {"every entry dropped leaves an empty node", {"a∧", "b∨"}, {{"a∧", ""}, {"b∨", ""}}, {}},
        {"pairs with an empty old text are skipped", {"a∧", "", "b∧"}, {{"", "z∧"}, {"a∧", "c∧"}}, {"c∧", "", "b∧"}},
        {"every equal entry is replaced", {"a∧", "b∧", "a∧"}, {{"a∧", "n∧"}}, {"n∧", "b∧", "n∧"}},
        {"any number of pairs", {"f∧", "e∧"},
         {{"a∧", ""}, {"b∧", ""}, {"c∧", ""}, {"d∧", ""}, {"e∧", "E∧"}, {"f∧", "F∧"}}, {"F∧", "E∧"}},
        {"no pair matches", {"a∧"}, {{"z∧", "y∧"}}, {"a∧"}},
    };
    for (const Case& c : cases) {
        Node node{c.before};
        replace_node_terminals(node, c.pairs);
        EXPECT_EQ(node.terminals, c.after) << c.name;
    }
    // A node emptied this way stays in the list; it is not removed from the graph.
    NodeList graph = {Node{{"a∧"}}, Node{{"b∧"}}};
    replace_node_terminals(graph[0], {{"a∧", ""}});
    EXPECT_EQ(graph.size(), 2u);
    EXPECT_TRUE(graph[0].terminals.empty());
}

TEST(NetRoutines, SmallTextHelpers) {
    // The far ends the graph asks for: a two-ended terminal's other end; nothing else has one.
    struct Opposite {
        const char* in;
        const char* out;
    } opposites[] = {{"电源1∧", "电源1∨"}, {"电源1∨", "电源1∧"}, {"拟组件12∧", "拟组件12∨"}, {"双掷开关1○", ""},
                     {"变阻器2◎", ""}, {"", ""}, {"R1", ""}, {"∧", "∨"}};
    // Only a trailing ∧ or ∨ has an opposite, so even the bare "∧" maps to "∨". Terminals marked
    // ○, ◎ or ● give "".
    for (const Opposite& o : opposites) EXPECT_EQ(opposite_terminal_end(o.in), o.out) << o.in;

    for (auto [text, marked] : {std::pair{"X○", true}, {"a◎b", true}, {"●", true}, {"电源1∧", false}, {"", false}})
        EXPECT_EQ(contains_three_terminal_mark(text), marked) << text;

    // make_text_list replaces the list with the given texts up to the first empty one: {"t1", "",
    // "t3"} gives {"t1"}, and {""} gives an empty list.
    Texts list = {"old"};
    make_text_list(list, {"t1", "", "t3"});
    EXPECT_EQ(list, Texts{"t1"});
    make_text_list(list, {"a", "b", "c", "d", "e", "f", "g"});
    EXPECT_EQ(list.size(), 7u);
    make_text_list(list, {""});
    EXPECT_TRUE(list.empty());

    // b wins only when it exceeds a by more than a small tolerance. 1.00000005 does not beat 1.0,
    // but 1.0000002 does, and a larger a always stays.
    struct Larger {
        double a, b, result;
    } larger[] = {{1.0, 1.00000005, 1.0}, {1.0, 1.5, 1.5}, {1.00000005, 1.0, 1.00000005}, {2.0, 1.0, 2.0}, {1.0, 1.0000002, 1.0000002}};
    for (const Larger& l : larger) EXPECT_EQ(pick_larger_with_tolerance(l.a, l.b), l.result) << l.a << " " << l.b;
}

// Sizes come from the table entry chosen by the number in the name, 拟组件3 → table[2], when the name
// matches. 电灯1 still gets 1.0 rather than table[0]'s 2.0. Out-of-range, missing and overflowing
// numbers also fall back to 1 × 1.
TEST(NetRoutines, BlockSizesComeFromTheTableByNumber) {
    std::vector<VirtualComponent> table(3);
    table[0].name = "拟电源1";
    table[0].width = 2.0;
    table[0].height = 1.0;
    table[2].name = "拟组件3";
    table[2].width = 4.5;
    table[2].height = 3.0;
    struct Case {
        const char* element;
        double width, height;
    } cases[] = {{"拟电源1", 2.0, 1.0}, {"拟组件3", 4.5, 3.0}, {"电灯1", 1.0, 1.0}, {"", 1.0, 1.0},
                 {"拟组件9", 1.0, 1.0}, {"拟组件", 1.0, 1.0}, {"拟组件99999999999999999999", 1.0, 1.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(get_block_width(c.element, table), c.width) << c.element;
        EXPECT_EQ(get_block_height(c.element, table), c.height) << c.element;
    }
}

// Each wire with two non-empty ends adds one link, a probe contact included: 6 wires give 5 links.
// The free-ended wire adds none, and the wire from a terminal to itself still adds one.
TEST(NetRoutines, WireLinksMergeIntoNodes) {
    std::vector<Wire> wires = {
        Wire{0, {{0, 0}, {1, 1}}, 0, "电源1∧", "开关1∧"},
        Wire{0, {{0, 0}, {1, 1}}, 0, "电灯1∧", ""},        // a free end joins nothing
        Wire{0, {}, 0, "多用表1∧", "电灯1∨"},              // a probe contact joins like a wire
        Wire{0, {{0, 0}, {1, 1}}, 0, "开关1∨", "电灯1∨"},
        Wire{0, {{0, 0}, {1, 1}}, 0, "电灯2∧", "电源1∧"},
        Wire{0, {{0, 0}, {1, 1}}, 0, "电灯2∨", "电灯2∨"},  // a wire from a terminal to itself
    };
    NodeList links;
    add_wire_links(wires, links);
    ASSERT_EQ(links.size(), 5u);
    EXPECT_EQ(links[1].terminals, (Texts{"多用表1∧", "电灯1∨"}));
    // Links sharing any entry merge, even through a link met later. Duplicates collapse, so the
    // self-wire's link ends as the single entry 电灯2∨.
    merge_links_into_nodes(links);
    // Each node stands where its first link stood; entries in order of first appearance.
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].terminals, (Texts{"电源1∧", "开关1∧", "电灯2∧"}));
    EXPECT_EQ(links[1].terminals, (Texts{"多用表1∧", "电灯1∨", "开关1∨"}));
    EXPECT_EQ(links[2].terminals, (Texts{"电灯2∨"}));

    // Links that only meet through a later link end up in one node.
    NodeList chain = {Node{{"a∧", "b∧"}}, Node{{"c∧", "d∧"}}, Node{{"b∧", "c∧"}}};
    merge_links_into_nodes(chain);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].terminals, (Texts{"a∧", "b∧", "c∧", "d∧"}));
}

// The old contents are cleared. Each name appears once, in order of first appearance, with its
// terminal mark stripped, and an empty node adds nothing.
TEST(NetRoutines, CollectNodeComponentNames) {
    NodeList nodes = {Node{{"电源1∧", "电灯1∧"}}, Node{}, Node{{"电灯1∨", "双掷开关1○", "电源1∨", "拟组件2∧"}}};
    Texts names = {"stale"};
    collect_node_component_names(nodes, names);
    EXPECT_EQ(names, (Texts{"电源1", "电灯1", "双掷开关1", "拟组件2"}));
}
