/*
 * Turns a planned diagram into one drawing-operation list and replays it on a canvas. The replay
 * inputs hold pointers into the plan's junctions, components, element table and three-terminal
 * cases, so the plan must outlive both the list and the replay. The sheet's steps are read in
 * order: element steps draw through the element templates, the other steps set the pen or text
 * colour or draw lines, ellipses and text. Line ends are closed once on the finished list, and
 * painting replays that same list.
 */
#include "diagram/window/sheet_painter.h"

#include <algorithm>

#include "diagram/render/replay.h"
#include "diagram/templates/draw_element.h"
#include "diagram/templates/draw_primitives.h"

namespace {

// The symbol drawing shows the multimeter in its selector position.
int multimeter_state(const std::vector<Component>& components) {
    // The first multimeter in the list decides; with no multimeter the state is 0.
    const auto meter = std::find_if(components.begin(), components.end(),
                                    [](const Component& c) { return c.kind == "多用表"; });
    return meter == components.end() ? 0 : meter->state;
}

DiagramReplayInputs inputs_of(const DiagramPlan& plan, const DiagramPaintChoices& choices) {
    DiagramReplayInputs in;
    // Addresses of the plan's members, not copies, so these stay valid only while the plan lives.
    in.junction_nodes = &plan.junction_nodes;
    in.component_list = &plan.components;
    in.element_table = &plan.table;
    in.three_terminal_cases = &plan.three_terminal_cases;
    in.diagram_source = choices.diagram_source;
    in.multimeter_state = multimeter_state(plan.components);
    in.power_direction = choices.power_direction;
    return in;
}

}  // namespace

// Pen and text settings carry over from step to step in plan order; marker_style, once set by an
// element step, also stays in the inputs for later steps.
DiagramOps diagram_sheet_ops(const DiagramPlan& plan, const DiagramPaintChoices& choices) {
    DiagramDrawInputs in = inputs_of(plan, choices);
    DiagramOps ops;
    for (const DiagramStep& s : plan.sheet.steps) {
        switch (s.kind) {
            case DiagramStep::Kind::Element:
                // Every element starts with a thin black pen, whatever the one before left.
                set_diagram_pen_colour(ops, 0);
                set_diagram_pen_width(ops, 0);
                in.marker_style = s.marker_style;
                draw_diagram_element(ops, in, s.text, s.x, s.y, s.width, s.height);
                break;
            // A pen-width step carries its width in x and also returns the pen colour to 0.
            case DiagramStep::Kind::PenWidth:
                set_diagram_pen_colour(ops, 0);
                set_diagram_pen_width(ops, s.x);
                break;
            // Element steps do not reset the text colour, so it holds until the next text-colour
            // step.
            case DiagramStep::Kind::TextColour: set_diagram_text_colour(ops, s.x); break;
            case DiagramStep::Kind::Line: draw_diagram_line(ops, s.x, s.y, s.x2, s.y2); break;
            case DiagramStep::Kind::Ellipse: draw_diagram_ellipse(ops, s.x, s.y, s.x2, s.y2); break;
            case DiagramStep::Kind::Text: draw_diagram_text(ops, s.x, s.y, s.text); break;
        }
    }
    // Runs after every step is in the list, so it sees the elements' lines and the driver's own
    // lines together.
    close_shared_line_ends(ops);
    return ops;
}

void paint_diagram_sheet(Canvas& canvas, const DiagramPlan& plan, const DiagramPaintChoices& choices) {
    // The fill is set once before the replay; the list is built afresh from plan and choices on
    // every paint.
    canvas.set_fill(-1);
    replay_diagram_ops(canvas, diagram_sheet_ops(plan, choices), inputs_of(plan, choices));
}
