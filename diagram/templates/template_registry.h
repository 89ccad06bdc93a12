#pragma once
// Composition code → template: the blocks of the template table and the few templates that loop
// over any number of members.
#include <string>
#include <vector>

#include "diagram/templates/template_call.h"
#include "diagram/templates/template_table.h"

// The built-in table, parsed and checked at first use; its errors are also written to stderr.
const TemplateTable& diagram_template_table();
bool has_diagram_template(const std::string& code);
// Every code with a template: the table's, then the looping ones.
std::vector<std::string> diagram_template_codes();
// Draws the derived element by the template of its code; false (nothing drawn) when it has none.
bool draw_by_template(const TemplateCall& call);

void run_table_template(const TableTemplate& t, const TemplateCall& call);
