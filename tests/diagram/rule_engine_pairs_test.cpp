// The rule engine with a routine of two three-terminal elements X and Y: rows written as the pair
// rules write them (links, partners compared with far ends, an orientation chosen by a test, the
// element E between partners) read and fold a graph, with no change to the engine.
#include <gtest/gtest.h>

#include "diagram/rules/rule_engine.h"
#include "graph_dump.h"

namespace {

// The order ◎, ○, ● fixes the order of the texts and of the nine link facts; facts_of indexes by
// it too.
const char* const kMarks[3] = {"◎", "○", "●"};

// Texts X, Y, their terminals, partners x◎ … y● with far ends, E∧, E∨, new∧, new∨; facts: the
// nine links [Xs=Yt].
RuleVocabulary pair_vocabulary() {
    RuleVocabulary v;
    // Two orientations per new element, matching the two-item lists in each row's orient column.
    v.orientation_count = 2;
    // Appends one text and keeps texts, element and needs parallel; returns the new text's slot.
    auto text = [&](const std::string& name, bool element, int needs) {
        v.texts.push_back(name);
        v.element.push_back(element);
        v.needs.push_back(needs);
        return int(v.texts.size()) - 1;
    };
    text("X", true, -1);
    text("Y", true, -1);
    for (const char* m : kMarks) {
        text(std::string("X") + m, false, -1);
        text(std::string("Y") + m, false, -1);
        for (const char* who : {"x", "y"}) {
            // The size is read before the call appends, so a partner's needs value is its own
            // slot; the far end on the next line needs the partner's slot p.
            const int p = text(who + std::string(m), false, int(v.texts.size()));
            text(who + std::string(m) + "'", false, p);
        }
    }
    for (const char* e : {"E∧", "E∨", "new∧", "new∨"}) text(e, false, -1);
    // The nine facts in order: [X◎=Y◎], [X◎=Y○], [X◎=Y●], [X○=Y◎], and so on, with X's mark in the
    // outer loop.
    for (const char* s : kMarks)
        for (const char* t : kMarks) v.facts.push_back(std::string("[X") + s + "=Y" + t + "]");
    return v;
}

// The μ row's sizes, traced in the first test: W = 2.5 + 2.25 + 1 = 5.75 and H = max(max(1.75, 1),
// 2.5) + 0.125 = 2.625.
const std::string kRows = R"(section pair
numbers | code | family | if | orient | members | W | H | rewrite
1 | "η" | | ([X○=Y○] ∧ [X●=Y●]) ∨ ([X○=Y●] ∧ [X●=Y○]) | ["左", "右"] when [X○=Y○] ∧ [X●=Y●], else ["左", "左"] | [X◎, Y◎] | W(X) + W(Y) + 1 | max(H(X), H(Y)) + 0.25 | pass 1 {X◎→new∧, Y◎→new∨, X○→∅, Y○→∅}; pass 2 {X●→∅, Y●→∅}
2 | "μ" | | [X◎=Y◎] ∧ x○ ≠ ∅ ∧ x○ = y○' | ["右", "左"] | [X●, x○, Y●] | W(X) + W(Y) + W(x○) | max(max(H(X), H(x○)), H(Y)) + 0.125 | pass 1 {X●→new∧, X○→∅, X◎→∅, E∧→∅, E∨→∅}; pass 2 {Y●→new∨, Y○→∅, Y◎→∅}
)";

// The links and partners of X = 拟组件2, Y = 拟组件3 in the graph, as a pair routine finds them.
RuleFacts facts_of(const RuleVocabulary& v, const NodeList& nodes, TerminalIds& names) {
    RuleFacts f(v, names);
    f.set(v.text_slot("X"), "拟组件2");
    f.set(v.text_slot("Y"), "拟组件3");
    for (int k = 0; k < 3; ++k) {
        f.set(v.text_slot(std::string("X") + kMarks[k]), std::string("拟组件2") + kMarks[k]);
        f.set(v.text_slot(std::string("Y") + kMarks[k]), std::string("拟组件3") + kMarks[k]);
    }
    // Only two-terminal nodes can be links, and only with X's terminal first; a node listing Y's
    // terminal first sets no fact.
    for (const Node& n : nodes) {
        if (n.terminals.size() != 2) continue;
        const std::string &a = n.terminals[0], &b = n.terminals[1];
        for (int s = 0; s < 3; ++s)
            for (int t = 0; t < 3; ++t)
                if (a == std::string("拟组件2") + kMarks[s] && b == std::string("拟组件3") + kMarks[t])
                    f.facts[v.fact_slot(std::string("[X") + kMarks[s] + "=Y" + kMarks[t] + "]")] = 1;
    }
    return f;
}

TEST(RuleEnginePairs, PairRowsReadAndFold) {
    const RuleVocabulary v = pair_vocabulary();
    const RuleTable t = parse_rule_table(kRows, "pair", [&](int n) { return n <= 2 ? &v : nullptr; });
    // The message is built only when the assertion fails, that is when errors is non-empty, so
    // front() always has an item to return.
    ASSERT_TRUE(t.errors.empty()) << t.errors.front();
    ASSERT_EQ(t.rows.size(), 2u);
    // A row's stored text skips the empty family column.
    EXPECT_EQ(t.rows[0].text,
              "1 | \"η\" | ([X○=Y○] ∧ [X●=Y●]) ∨ ([X○=Y●] ∧ [X●=Y○]) | [\"左\", \"右\"] when [X○=Y○] ∧ [X●=Y●], "
              "else [\"左\", \"左\"] | [X◎, Y◎] | W(X) + W(Y) + 1 | max(H(X), H(Y)) + 0.25 | "
              "pass 1 {X◎→new∧, Y◎→new∨, X○→∅, Y○→∅}; pass 2 {X●→∅, Y●→∅}");

    // X◎–Y◎ linked and a resistor between X○ and Y○: the second row folds all three.
    const std::string before = R"(
        node 拟组件2◎ 拟组件3◎
        node 拟组件2○ 电阻1∧
        node 电阻1∨ 拟组件3○
        node 拟电源1∧ 拟组件2●
        node 拟组件3● 拟电源1∨
        record 拟电源1 * members "" 电源1∧ "" orientations size 1 1
        record 拟组件2 ≡ members 双掷开关1○ 双掷开关2○ orientations "" size 2.5 1.75
        record 拟组件3 ≡ members 双掷开关3○ 双掷开关4○ orientations "" size 2.25 2.5
        counter 3)";
    DiagramGraph g = parse_graph(before);
    TerminalIds names;
    RuleFacts f = facts_of(v, g.nodes, names);
    // Partners are set by hand: x○ is the resistor end on X○ and y○ the one on Y○, each with the
    // other end as far end, which meets x○ ≠ ∅ and x○ = y○'.
    f.set(v.text_slot("x○"), "电阻1∧");
    f.set(v.text_slot("x○'"), "电阻1∨");
    f.set(v.text_slot("y○"), "电阻1∨");
    f.set(v.text_slot("y○'"), "电阻1∧");
    // Row 1 fails because X○ and Y○ are not linked to each other here, so row 2 is the first
    // match.
    const RuleRow* row = first_matching_rule(t, 1, 3, f);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->number, 2);
    apply_rule_row(*row, v, f, g);
    // The three nodes the row folds are left empty, not removed. The supply's nodes now hold the
    // new element's ends, and the μ record lists [X●, x○, Y●].
    const std::string after = R"(
        node
        node
        node
        node 拟电源1∧ 拟组件4∧
        node 拟组件4∨ 拟电源1∨
        record 拟电源1 * members "" 电源1∧ "" orientations size 1 1
        record 拟组件2 ≡ members 双掷开关1○ 双掷开关2○ orientations "" size 2.5 1.75
        record 拟组件3 ≡ members 双掷开关3○ 双掷开关4○ orientations "" size 2.25 2.5
        record 拟组件4 μ members 拟组件2● 电阻1∧ 拟组件3● orientations 右 左 size 5.75 2.625
        counter 4)";
    EXPECT_EQ(dump_graph(g), dump_graph(parse_graph(after))) << line_diff(dump_graph(parse_graph(after)), dump_graph(g));
}

TEST(RuleEnginePairs, OrientationChosenByTheRowsTest) {
    const RuleVocabulary v = pair_vocabulary();
    const RuleTable t = parse_rule_table(kRows, "pair", [&](int n) { return n <= 2 ? &v : nullptr; });
    ASSERT_TRUE(t.errors.empty());
    struct Case { const char* links; std::vector<std::string> orientations; };
    const Case cases[] = {
        {"node 拟组件2○ 拟组件3○\nnode 拟组件2● 拟组件3●\n", {"左", "右"}},  // straight
        {"node 拟组件2○ 拟组件3●\nnode 拟组件2● 拟组件3○\n", {"左", "左"}},  // crossed
    };
    for (const Case& c : cases) {
        DiagramGraph g = parse_graph(std::string(c.links) + "node 拟电源1∧ 拟组件2◎\nnode 拟组件3◎ 拟电源1∨\n" +
                                     "record 拟电源1 * members orientations size 1 1\ncounter 3");
        // Filler records fill the table up to Y's slot, with the names set next. The expected 3.0
        // = 1 + 1 + 1 and 1.25 = max(1, 1) + 0.25 imply that both measure one unit each way.
        g.table.resize(3, VirtualComponent{"拟组件", "?", {}, {}, 0, 1, 1});
        g.table[1].name = "拟组件2";
        g.table[2].name = "拟组件3";
        TerminalIds names;
        RuleFacts f = facts_of(v, g.nodes, names);
        // Row 1's test accepts both straight and crossed links, so both cases reach it; only its
        // when clause tells them apart.
        const RuleRow* row = first_matching_rule(t, 1, 3, f);
        ASSERT_NE(row, nullptr) << c.links;
        EXPECT_EQ(row->number, 1);
        apply_rule_row(*row, v, f, g);
        EXPECT_EQ(g.table.back().orientations, c.orientations) << c.links;
        EXPECT_EQ(g.table.back().members, (std::vector<std::string>{"拟组件2◎", "拟组件3◎"}));
        EXPECT_EQ(g.table.back().width, 3.0);
        EXPECT_EQ(g.table.back().height, 1.25);
    }
}

}  // namespace
