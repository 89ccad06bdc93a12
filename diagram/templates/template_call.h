#pragma once
// One derived element being drawn by its template: the box, the scales and the record's lists.
#include <string>
#include <vector>

#include "diagram/templates/diagram_ops.h"
#include "diagram/templates/draw_inputs.h"

struct TemplateCall {
    DiagramOps& out;
    const DiagramDrawInputs& in;
    const VirtualComponent& record;   // code, members, orientations, width and height
    std::string mark;                 // the entry mark mk
    double x = 0.0, y = 0.0;
    double W = 0.0, H = 0.0;
    double sx = 0.0, sy = 0.0;
    int third_lead = 0;
    std::string orientation;

    int member_count() const { return static_cast<int>(record.members.size()); }
    // Member k (1-based), or the empty text when the record holds fewer.
    std::string member(int k) const;
    std::string stored_orientation(int k) const;
    double member_width(int k) const;   // units; 1 for a real component or a missing member
    double member_height(int k) const;
};

// A member drawn into its box: records the box (in whole pixels) for the checks, then draws the
// member into the exact box.
void draw_member(const TemplateCall& call, const std::string& terminal, double x, double y, double width, double height,
                 int third_lead, const std::string& orientation);
