#pragma once
// A parsed rule row written back in the table's notation, one line, family variables bound.
#include <string>

#include "diagram/rules/rule_table.h"

std::string print_rule_condition(const RuleCondition& c, const RuleVocabulary& v);
std::string print_rule_row(const RuleRow& row, const RuleVocabulary& v);
