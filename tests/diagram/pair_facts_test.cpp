// The facts of an ordered pair (X = 双掷1, Y = 双掷2) as the pair routine's three scans find them:
// each case names the texts and facts it expects; every fact not named must be 0, every partner
// and third entry not named ∅.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "diagram/rules/paired_rules.h"
#include "graph_dump.h"

namespace {

namespace ps = pair_slot;

struct Case {
    const char* what;
    const char* nodes;
    std::map<std::string, std::string> texts;  // partners and third entries by name
    std::vector<std::string> facts;            // the facts that hold
};

const Case kCases[] = {
    {"a link is a join too; the link's node gives no partner",
     "node 双掷1○ 双掷2○\n", {}, {"[X○~Y○]", "[X○=Y○]"}},
    {"a three-entry join is no link and gives its unmarked third entry",
     "node 双掷1○ 双掷2○ 电阻1∧\n", {{"T(X○,Y○)", "电阻1∧"}}, {"[X○~Y○]"}},
    {"no third entry from a node of four entries",
     "node 双掷1○ 双掷2○ 电阻1∧ 电阻2∧\n", {}, {"[X○~Y○]"}},
    {"no third entry that is an end of the supply group or marked",
     "node 双掷1○ 双掷2○ 拟电源1∧\nnode 双掷1● 双掷2● 双掷3○\n", {}, {"[X○~Y○]", "[X●~Y●]"}},
    {"no partner at the supply group or a marked terminal",
     "node 双掷1○ 拟电源1∧\nnode 双掷1● 双掷3◎\nnode 双掷2◎ 拟电源1∨\n", {}, {}},
    {"a node holding a terminal of an element named like Y, but not Y, gives a partner",
     "node 双掷1○ 双掷20∧\n", {{"x○", "双掷20∧"}, {"x○'", "双掷20∨"}}, {}},
    {"the later of two qualifying nodes gives the partner",
     "node 双掷1○ 电阻1∧\nnode 双掷1○ 电阻2∧\n", {{"x○", "电阻2∧"}, {"x○'", "电阻2∨"}}, {}},
    {"partners of both elements and their far-end joins",
     "node 双掷1◎ 电阻1∧\nnode 电阻1∨ 电阻2∨ 双掷1○\nnode 双掷2● 电阻2∧\n",
     {{"x◎", "电阻1∧"}, {"x◎'", "电阻1∨"}, {"y●", "电阻2∧"}, {"y●'", "电阻2∨"}, {"T(X○,y●')", "电阻1∨"}},
     {"[x◎'~y●']", "[X○~y●']"}},
    {"a far end joined with a terminal of the other element",
     "node 双掷1● 电阻1∧\nnode 电阻1∨ 双掷2◎ 电阻3∧\n",
     {{"x●", "电阻1∧"}, {"x●'", "电阻1∨"}, {"T(Y◎,x●')", "电阻3∧"}}, {"[x●'~Y◎]"}},
    {"third entries between far ends, the later node winning",
     "node 双掷1○ 电阻1∧\nnode 双掷2○ 电阻2∧\nnode 电阻1∨ 电阻2∨ 电阻3∧\nnode 电阻1∨ 电阻2∨ 电阻4∧\n",
     {{"x○", "电阻1∧"}, {"x○'", "电阻1∨"}, {"y○", "电阻2∧"}, {"y○'", "电阻2∨"}, {"T(x○',y○')", "电阻4∧"}},
     {"[x○'~y○']"}},
};

TEST(PairFacts, ScansFindExactlyTheFactsOfTheirDefinitions) {
    const RuleVocabulary& v = pair_rule_vocabulary();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const DiagramGraph g = parse_graph(c.nodes);
        TerminalIds names;
        RuleFacts f(v, names);
        f.texts.assign(v.texts.size(), names.id("stale"));  // nothing survives from an earlier pair
        f.facts.assign(v.facts.size(), 1);
        compute_pair_facts(names.nodes(g.nodes), "双掷1", "双掷2", f);
        for (int slot = ps::xp; slot < ps::E_and; ++slot) {
            const auto it = c.texts.find(v.texts[slot]);
            const bool far = slot >= ps::xf && slot < ps::xf + 6;
            // The far end of a missing partner is no terminal at all: no node holds it.
            if (it == c.texts.end() && far)
                EXPECT_EQ(f.texts[slot], TerminalIds::kNoFarEnd) << v.texts[slot];
            else
                EXPECT_EQ(f.text(slot), it != c.texts.end() ? it->second : "") << v.texts[slot];
        }
        for (size_t k = 0; k < v.facts.size(); ++k) {
            const bool expected = std::find(c.facts.begin(), c.facts.end(), v.facts[k]) != c.facts.end();
            EXPECT_EQ(f.facts[k] != 0, expected) << v.facts[k];
        }
    }
    // Every fact named by a case exists.
    for (const Case& c : kCases) {
        for (const std::string& name : c.facts) EXPECT_GE(v.fact_slot(name), 0) << name;
        for (const auto& [name, text] : c.texts) EXPECT_GE(v.text_slot(name), 0) << name;
    }
}

}  // namespace
