// Every rule around one three-terminal element against the template of its code: the template
// exists, takes the rule's members (X first, the only three-terminal one), and the size the rule
// stores is the template's natural size for those members, for many member sizes.
#include <gtest/gtest.h>

#include <random>

#include "diagram/graph/net_routines.h"
#include "diagram/rules/rule_engine.h"
#include "diagram/rules/single_rules.h"
#include "diagram/templates/template_registry.h"
#include "model/names/terminal_name.h"
#include "rule_size_checks.h"

namespace {

namespace s = single_slot;

// X is 拟组件2, the partners of X◎, X○, X● are 拟组件3 … 5, P and Q are 拟组件6 and 7.
RuleFacts stand_in_facts(const RuleVocabulary& v, TerminalIds& names) {
    RuleFacts f(v, names);
    f.set(s::X, "拟组件2");
    const char* marks[3] = {"◎", "○", "●"};
    for (int k = 0; k < 3; ++k) {
        f.set(s::Xm + k, std::string("拟组件2") + marks[k]);
        f.set(s::pm + k, "拟组件" + std::to_string(3 + k) + "∧");
        f.set(s::pm_far + k, "拟组件" + std::to_string(3 + k) + "∨");
    }
    f.set(s::P, "拟组件6∧");
    f.set(s::P_far, "拟组件6∨");
    f.set(s::Q, "拟组件7∧");
    f.set(s::Q_far, "拟组件7∨");
    return f;
}

TEST(SingleElementRules, EveryRuleSizeIsItsTemplatesNaturalSize) {
    std::mt19937 rng(15);
    const RuleTable& table = single_rule_table();
    ASSERT_EQ(table.rows.size(), size_t(kSingleRuleCount));
    for (const RuleRow& row : table.rows) {
        SCOPED_TRACE(row.text);
        const TableTemplate* t = diagram_template_table().find(row.code);
        ASSERT_NE(t, nullptr) << "no template for " << row.code;
        for (int round = 0; round < 40; ++round) {
            DiagramGraph g = stand_in_graph(7, rng);
            const RuleVocabulary& v = single_rule_vocabulary(single_rule_group(row.number));
            TerminalIds names;
            RuleFacts f = stand_in_facts(v, names);
            apply_rule_row(row, v, f, g);
            const VirtualComponent& made = g.table.back();
            ASSERT_EQ(made.members.size(), size_t(t->member_count));
            std::vector<double> w, h;
            for (size_t k = 0; k < made.members.size(); ++k) {
                EXPECT_EQ(contains_three_terminal_mark(made.members[k]), bool(t->three_terminal[k])) << k + 1;
                w.push_back(get_block_width(strip_terminal_mark(made.members[k]), g.table));
                h.push_back(get_block_height(strip_terminal_mark(made.members[k]), g.table));
            }
            EXPECT_NEAR(made.width, natural_size(t->natural_width, w, h), 1e-9);
            EXPECT_NEAR(made.height, natural_size(t->natural_height, w, h), 1e-9);
            EXPECT_EQ(made.orientations.size(), 1u);
            EXPECT_EQ(made.resistance, 0.0);
        }
    }
}

}  // namespace
