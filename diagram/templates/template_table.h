#pragma once
// The drawing templates as data: one block per composition code, parsed from the text table
// resources/diagram_templates/ (the first file's header explains the notation) and checked once.
#include <map>
#include <string>
#include <vector>

#include "diagram/templates/template_expr.h"

// How an orientation item of a member reads.
struct OrientItem {
    enum Kind { None, Stored, Own, Literal } kind = None;  // Ok; o (the element's own); "左"/"右"
    int index = 0;        // Stored: k of Ok
    bool flip = false;    // flip( … )
    std::string literal;  // Literal
};

struct TemplateItem {
    enum Kind { HLine, VLine, Dot, Draw, Pen, If } kind = HLine;
    int line = 0;                 // line of the table, for messages
    std::vector<Expr> args;       // HLine (x1, x2, y), VLine (x, y1, y2), Dot (x, y), Draw (x, y, w, h)
    std::vector<bool> is_x;       // per arg: an x coordinate (mirrored) or a y coordinate (reflected)
    // Draw
    int member = 0;
    bool opp = false;
    int lead = -1;                // −1: no lead item
    OrientItem orient;
    // Pen
    int pen_width = 0;
    // If: branches tried in order; a branch with no condition is the "otherwise"
    struct Branch { Cond cond; int cond_id = 0; std::vector<TemplateItem> items; };
    std::vector<Branch> branches;
};

struct TemplateLet { int slot = 0; Expr value; };

// One list of a template: its named values (evaluated first, in order) and its items.
struct TemplateList {
    std::string key;
    bool derived = false;  // "∧", "∨", "other"; "0 左" … "1 右"; "" for a template with one list
    std::vector<TemplateLet> lets;
    std::vector<TemplateItem> items;
};

struct TableTemplate {
    std::string code;
    int line = 0;
    int member_count = 0;
    std::vector<bool> three_terminal;   // per member: drawn with an orientation item
    enum Select { ByMark, ByLeadAndOrientation, NoTest } select = NoTest;
    std::string ends;                   // "two", "one" or "three" (what the checks expect)
    Expr natural_width, natural_height; // the size the rules give, in units (for the checks)
    std::vector<std::string> free_leads;  // designed free ends, e.g. "M2:r" (for the checks)
    bool crossing = false;              // a deliberate crossing: the join check does not apply
    std::vector<TemplateLet> block_lets;  // evaluated first, before the opening
    std::vector<TemplateItem> opening;  // drawn for every variant, before the test
    std::vector<TemplateList> lists;
    int slot_count = tslot::first_let;
    int cond_count = 0;
    const TemplateList* find_list(const std::string& key) const;
};

struct TemplateTable {
    std::vector<TableTemplate> templates;
    std::vector<std::string> errors;  // 'template "X", line N: …' — a block with an error is left out
    const TableTemplate* find(const std::string& code) const;
    std::map<std::string, size_t> index;  // code → position in templates
};

// Which way each condition of a template went while drawing (tests make every one go both ways).
struct TemplateTrace {
    std::map<std::string, std::pair<bool, bool>> outcomes;  // "code key #id" → (seen false, seen true)
};

TemplateTable parse_template_table(const std::string& text);
// The table built into the program (the files of resources/diagram_templates/, joined in name order).
const std::string& builtin_template_text();
