#pragma once
// The rules around one three-terminal element: the vocabulary of its rows (node rows, then six
// groups of eight) and its parsed table.
#include "diagram/rules/rule_table.h"

// Slots of the single-element routine's texts.
namespace single_slot {
enum : int { X, Xm, Xo, Xf, pm, po, pf, pm_far, po_far, pf_far, P, Q, P_far, Q_far, up, down, count };
}

inline constexpr int kSingleNodeRows = 9;   // rows 1–9 test the node under test
inline constexpr int kSingleGroupRows = 8;  // then six groups of eight
inline constexpr int kSingleGroups = 6;
inline constexpr int kSingleRuleCount = kSingleNodeRows + kSingleGroups * kSingleGroupRows;

// The group of rule n: 0 for the node rows, 1 … 6, or −1 past the last rule.
int single_rule_group(int number);
// The attaching entry of a group and the texts its facts look for (slots of the routine's texts).
struct SingleGroup {
    int attach;
    int a1, a2, b1, b2;
    int assured;  // partner the entry test assures, or −1
};
const SingleGroup& single_group(int group);
const RuleVocabulary& single_rule_vocabulary(int group);
// Parsed at first use; errors go to stderr and leave the table empty.
const RuleTable& single_rule_table();
