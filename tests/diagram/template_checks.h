#pragma once
// Geometry checks of a template's drawing: member boxes, leads, dots and which leads it joins.
#include <set>
#include <string>
#include <vector>

#include "diagram/templates/diagram_ops.h"

struct DrawnElement {
    std::string name;        // the element's name
    std::string ends;        // "two", "one" or "three"
    std::string mark;        // entry mark (two-terminal and one-ended)
    int lead = 0;            // three-terminal: its third-lead side
    std::string orientation; // three-terminal: its orientation
    int x = 0, y = 0;
    double W = 0, H = 0;
    std::vector<std::string> free_leads;  // "M2:r": member leads designed to stay free
    std::vector<std::string> members;     // the record's members, to name free leads
};

// Each problem as one line of text; empty when the drawing passes.
std::vector<std::string> check_template_drawing(const DrawnElement& e, const DiagramOps& ops);
// Which named leads (member leads by terminal, the element's ends) the drawing joins.
std::set<std::set<std::string>> joined_leads(const DrawnElement& e, const DiagramOps& ops);
// The joins as one line of text, "{a b } {c d } …", for comparisons and failure messages.
std::string describe_joins(const std::set<std::set<std::string>>& joins);
// Line ends of an element drawn at (0, 0) that touch no other line, no member lead and neither of
// the element's ends.
std::vector<std::string> hanging_line_ends(const DiagramOps& ops, double W, double H);
