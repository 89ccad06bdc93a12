/*
 * Resolves a composition code to its drawing template. The looping templates are searched first,
 * then the built-in table, which is parsed once on first use. A code found in both is drawn by its
 * looping template.
 */
#include "diagram/templates/template_registry.h"

#include <iostream>

#include "diagram/templates/loop_templates.h"

const TemplateTable& diagram_template_table() {
    // The lambda runs once, on the first call. Blocks with errors are already left out of the
    // table, so only their messages are reported here.
    static const TemplateTable table = [] {
        TemplateTable t = parse_template_table(builtin_template_text());
        for (const std::string& e : t.errors) std::cerr << "diagram templates: " << e << '\n';
        return t;
    }();
    return table;
}

namespace {
LoopTemplate find_loop_template(const std::string& code) {
    for (const auto& [c, fn] : loop_templates())
        if (c == code) return fn;
    return nullptr;
}
}  // namespace

bool has_diagram_template(const std::string& code) {
    return find_loop_template(code) || diagram_template_table().find(code);
}

std::vector<std::string> diagram_template_codes() {
    std::vector<std::string> codes;
    for (const TableTemplate& t : diagram_template_table().templates) codes.push_back(t.code);
    // A code present in both sources appears twice in the list.
    for (const auto& [c, fn] : loop_templates()) codes.push_back(c);
    return codes;
}

bool draw_by_template(const TemplateCall& call) {
    if (LoopTemplate fn = find_loop_template(call.record.code)) {
        fn(call);
        return true;
    }
    if (const TableTemplate* t = diagram_template_table().find(call.record.code)) {
        run_table_template(*t, call);
        return true;
    }
    return false;
}
