// Prints the rule table as the program reads it: every rule after family expansion, one line
// each in the table's notation, section by section, or the tables' errors (exit status 1).
#include <iostream>

#include "diagram/rules/paired_rules.h"
#include "diagram/rules/single_rules.h"

int main() {
    const RuleTable& single = single_rule_table();
    const RuleTable& pair = pair_rule_table();
    if (single.rows.empty() || pair.rows.empty()) return 1;
    std::cout << "section single\n";
    for (const RuleRow& row : single.rows) std::cout << row.text << '\n';
    std::cout << "section pair\n";
    for (const RuleRow& row : pair.rows) std::cout << row.text << '\n';
    return 0;
}
