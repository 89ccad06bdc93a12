#pragma once
// The rules around a pair of three-terminal elements X and Y: the fact record of the pair (texts
// and facts held by slot, indexed by mark) and the parsed table.
#include "diagram/rules/rule_engine.h"
#include "diagram/rules/rule_table.h"

// Text slots of the pair routine.
namespace pair_slot {
enum : int {
    X, Y,
    Xm,                 // Xm + k: X's terminal of mark k (kSlotMarks)
    Ym = Xm + 3,        // Y's terminals
    xp = Ym + 3,        // xp + k: the partner of X's terminal k (∅ when absent)
    yp = xp + 3,
    xf = yp + 3,        // xf + k: the far end of that partner
    yf = xf + 3,
    third = yf + 3,     // third + 12·s + j: the third entries T(a,b) of X's mark s (pair_third_entry)
    E_and = third + 36, E_or, new_and, new_or, new_o, new_m, new_f,
    count
};
}

// Fact slots: joins [Xs~Yt], links [Xs=Yt] and the partner joins [xs'~yt'], [Xs~yt'], [xs'~Yt],
// each block nine facts indexed 3·s + t.
namespace pair_fact {
enum : int { join = 0, link = 9, far_far = 18, own_far = 27, far_own = 36, count = 45 };
}

// The two texts of third entry j (0 … 11) of X's mark s, as text slots.
struct PairThirdEntry {
    int a, b;
};
PairThirdEntry pair_third_entry(int s, int j);

inline constexpr int kPairRuleCount = 561;

// Every fact of the ordered pair (X, Y) from scratch, by the routine's three scans in order, over
// the nodes numbered by f's terminal table.
void compute_pair_facts(const IdNodeList& nodes, const std::string& x, const std::string& y, RuleFacts& f);

const RuleVocabulary& pair_rule_vocabulary();
// Parsed at first use; errors go to stderr and leave the table empty. Every rule 1 … 561 has its
// row, in order.
const RuleTable& pair_rule_table();
