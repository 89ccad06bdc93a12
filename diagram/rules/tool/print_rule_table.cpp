// Prints the rule table as the program reads it: every rule after family expansion, one line
// each in the table's notation, or the table's errors (exit status 1).
#include <iostream>

#include "diagram/rules/single_rules.h"

int main() {
    const RuleTable& table = single_rule_table();
    if (table.rows.empty()) return 1;
    std::cout << "section single\n";
    for (const RuleRow& row : table.rows) std::cout << row.text << '\n';
    return 0;
}
