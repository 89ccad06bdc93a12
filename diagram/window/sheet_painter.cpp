#include "diagram/window/sheet_painter.h"

#include <algorithm>

#include "diagram/render/replay.h"
#include "diagram/templates/draw_element.h"

namespace {

// The symbol drawing shows the multimeter in its selector position.
int multimeter_state(const std::vector<Component>& components) {
    const auto meter = std::find_if(components.begin(), components.end(),
                                    [](const Component& c) { return c.kind == "多用表"; });
    return meter == components.end() ? 0 : meter->state;
}

}  // namespace

void paint_diagram_sheet(Canvas& canvas, const DiagramPlan& plan, const DiagramPaintChoices& choices) {
    DiagramReplayInputs in;
    in.junction_nodes = &plan.junction_nodes;
    in.component_list = &plan.components;
    in.element_table = &plan.table;
    in.three_terminal_cases = &plan.three_terminal_cases;
    in.diagram_source = static_cast<int>(choices.diagram_source);
    in.multimeter_state = multimeter_state(plan.components);
    in.power_direction = choices.power_direction;
    canvas.set_fill(-1);
    DiagramOps ops;
    for (const DiagramStep& s : plan.sheet.steps) {
        switch (s.kind) {
            case DiagramStep::Kind::Element:
                ops.clear();
                in.marker_style = s.marker_style;
                draw_diagram_element(ops, in, s.text, s.x, s.y, s.width, s.height);
                replay_diagram_ops(canvas, ops, in);
                break;
            // The frame leaves the pen black after every element, so only the width changes here.
            case DiagramStep::Kind::PenWidth: canvas.set_pen(s.x, 0); break;
            case DiagramStep::Kind::TextColour: canvas.set_text_colour(s.x); break;
            case DiagramStep::Kind::Line: canvas.line(s.x, s.y, s.x2, s.y2); break;
            case DiagramStep::Kind::Ellipse: canvas.ellipse(s.x, s.y, s.x2, s.y2); break;
            case DiagramStep::Kind::Text: canvas.text(s.x, s.y, s.text); break;
        }
    }
}
