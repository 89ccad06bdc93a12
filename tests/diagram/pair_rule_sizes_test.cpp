// Every pair rule against the template of its code: the template exists, takes the rule's members
// (the first and the last three-terminal, the others not), and the size the rule stores is the
// template's natural size for those members, for many member sizes.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "diagram/graph/net_routines.h"
#include "diagram/rules/paired_rules.h"
#include "diagram/rules/rule_engine.h"
#include "diagram/templates/template_registry.h"
#include "model/names/terminal_name.h"
#include "rule_size_checks.h"

namespace {

namespace ps = pair_slot;

// Codes whose templates other work is still adding; the list only shrinks.
const std::set<std::string> kPendingTemplates = {};

bool is_far(int slot) { return slot >= ps::xf && slot < ps::xf + 6; }
bool is_partner(int slot) { return slot >= ps::xp && slot < ps::xp + 6; }

// Sets a text; a partner and its far end are set together.
void set_text(RuleFacts& f, int slot, const std::string& value) {
    f.set(slot, value);
    if (is_far(slot)) f.texts[slot - ps::xf + ps::xp] = f.names->far_end(f.texts[slot]);
    if (is_partner(slot)) f.texts[slot - ps::xp + ps::xf] = f.names->far_end(f.texts[slot]);
}

constexpr int kStandIns = 2 + 6 + 36;  // X, Y, the partners, the third entries

// X is 拟组件2 and Y 拟组件3; the partners x◎ … y● are the "∧" ends of 拟组件4 … 9 and the third
// entries those of 拟组件10 …, except where the row's condition says two texts are the ends of
// one element.
RuleFacts stand_in_facts(const RuleRow& row, TerminalIds& names) {
    RuleFacts f(pair_rule_vocabulary(), names);
    f.set(ps::X, "拟组件2");
    f.set(ps::Y, "拟组件3");
    for (int k = 0; k < 3; ++k) {
        f.set(ps::Xm + k, format_terminal_name("拟组件2", kSlotMarks[k]));
        f.set(ps::Ym + k, format_terminal_name("拟组件3", kSlotMarks[k]));
    }
    for (int k = 0; k < 6; ++k) set_text(f, ps::xp + k, "拟组件" + std::to_string(4 + k) + "∧");
    for (int k = 0; k < 36; ++k) f.set(ps::third + k, "拟组件" + std::to_string(10 + k) + "∧");
    for (const RuleAtom& a : row.condition.front())
        if (a.kind == RuleAtom::Equal)
            set_text(f, a.b, names.text(a.far ? names.far_end(f.texts[a.a]) : f.texts[a.a]));
    return f;
}

TEST(PairRules, EveryRuleSizeIsItsTemplatesNaturalSize) {
    std::mt19937 rng(16);
    const RuleTable& table = pair_rule_table();
    ASSERT_GE(table.rows.size(), 377u);
    std::set<std::string> missing;
    for (const RuleRow& row : table.rows) {
        SCOPED_TRACE(row.text);
        const TableTemplate* t = diagram_template_table().find(row.code);
        if (!t) {
            missing.insert(row.code);
            continue;
        }
        for (int round = 0; round < 40; ++round) {
            DiagramGraph g = stand_in_graph(1 + kStandIns, rng);
            TerminalIds names;
            RuleFacts f = stand_in_facts(row, names);
            apply_rule_row(row, pair_rule_vocabulary(), f, g);
            const VirtualComponent& made = g.table.back();
            ASSERT_EQ(made.members.size(), size_t(t->member_count));
            std::vector<double> w, h;
            for (size_t k = 0; k < made.members.size(); ++k) {
                const bool end = k == 0 || k + 1 == made.members.size();
                EXPECT_EQ(contains_three_terminal_mark(made.members[k]), end) << k + 1;
                EXPECT_EQ(bool(t->three_terminal[k]), end) << k + 1;
                w.push_back(get_block_width(strip_terminal_mark(made.members[k]), g.table));
                h.push_back(get_block_height(strip_terminal_mark(made.members[k]), g.table));
            }
            EXPECT_NEAR(made.width, natural_size(t->natural_width, w, h), 1e-9);
            EXPECT_NEAR(made.height, natural_size(t->natural_height, w, h), 1e-9);
            ASSERT_EQ(made.orientations.size(), 2u);
            EXPECT_EQ(made.resistance, 0.0);
        }
    }
    EXPECT_EQ(missing, kPendingTemplates) << "codes without a template, or templates no longer pending";
}

}  // namespace
