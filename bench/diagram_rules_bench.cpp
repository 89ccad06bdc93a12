// The rule table and the rules around one and two three-terminal elements. Targets: reading the
// whole table under 10 ms; a pass over a graph of eight three-terminal elements where no rule
// fires (every element, node and row tried) well under a millisecond; the pair routine on eight
// switches and rheostats where no rule fires (every ordered pair against every row) under 5 ms.
#include <benchmark/benchmark.h>

#include "diagram/rules/paired_rules.h"
#include "diagram/rules/single_rules.h"
#include "diagram/rules/three_terminal_patterns.h"

namespace {

void BM_ReadRuleTable(benchmark::State& state) {
    for (auto _ : state) {
        RuleTable t = parse_rule_table(builtin_rule_text(), "single", [](int n) -> const RuleVocabulary* {
            const int g = single_rule_group(n);
            return g < 0 ? nullptr : &single_rule_vocabulary(g);
        });
        benchmark::DoNotOptimize(t.rows.data());
    }
}
BENCHMARK(BM_ReadRuleTable)->Unit(benchmark::kMillisecond);

// Eight switches in a chain, each terminal in a node of three or four entries with lamps whose
// far ends lead elsewhere: groups are entered, their facts computed, and nothing matches.
DiagramGraph no_match_graph() {
    DiagramGraph g;
    g.table.push_back({"拟电源1", "*", {}, {}, 0, 1, 1});
    g.counter = 1;
    for (int k = 1; k <= 8; ++k) {
        const std::string s = "双掷开关" + std::to_string(k), a = "电灯" + std::to_string(3 * k),
                          b = "电灯" + std::to_string(3 * k + 1), c = "电灯" + std::to_string(3 * k + 2);
        g.nodes.push_back({{s + "◎", a + "∧", b + "∧"}});
        g.nodes.push_back({{s + "○", c + "∧", "拟电源1∧"}});
        g.nodes.push_back({{s + "●", a + "∨", b + "∨", c + "∨"}});
    }
    return g;
}

void BM_SingleRulesNoMatch(benchmark::State& state) {
    const DiagramGraph start = no_match_graph();
    single_rule_table();
    for (auto _ : state) {
        DiagramGraph g = start;
        benchmark::DoNotOptimize(reduce_single_three_terminal_patterns(g));
    }
}
BENCHMARK(BM_SingleRulesNoMatch)->Unit(benchmark::kMicrosecond);

void BM_ReadPairRuleTable(benchmark::State& state) {
    for (auto _ : state) {
        RuleTable t = parse_rule_table(
            builtin_rule_text(), "pair",
            [](int n) { return n >= 1 && n <= kPairRuleCount ? &pair_rule_vocabulary() : nullptr; });
        benchmark::DoNotOptimize(t.rows.data());
    }
}
BENCHMARK(BM_ReadPairRuleTable)->Unit(benchmark::kMillisecond);

// Four switches and four rheostats in a ring: each middle terminal shares a node with the next
// element's ○ terminal and a lamp (a join with a third entry, no link), each ● terminal a node
// with lamps; no partners, so every ordered pair is tried against every row and none fires.
DiagramGraph no_pair_match_graph() {
    DiagramGraph g;
    g.table.push_back({"拟电源1", "*", {}, {}, 0, 1, 1});
    g.counter = 1;
    auto name = [](int k) { return (k % 2 ? "变阻器" : "双掷开关") + std::to_string(k % 8 + 1); };
    for (int k = 0; k < 8; ++k) {
        const std::string e = name(k), next = name(k + 1), a = "电灯" + std::to_string(3 * k),
                          b = "电灯" + std::to_string(3 * k + 1), c = "电灯" + std::to_string(3 * k + 2);
        g.nodes.push_back({{e + "◎", next + "○", a + "∧"}});
        g.nodes.push_back({{e + "●", a + "∨", b + "∧", c + "∧"}});
        g.nodes.push_back({{b + "∨", c + "∨", "拟电源1∨"}});
    }
    return g;
}

void BM_PairRulesNoMatch(benchmark::State& state) {
    const DiagramGraph start = no_pair_match_graph();
    pair_rule_table();
    for (auto _ : state) {
        DiagramGraph g = start;
        if (reduce_paired_three_terminal_patterns(g) != 0) state.SkipWithError("a pair rule fired");
    }
}
BENCHMARK(BM_PairRulesNoMatch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
