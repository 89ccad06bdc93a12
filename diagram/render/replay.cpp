#include "diagram/render/replay.h"

#include <algorithm>

#include "diagram/symbols/component_symbol.h"

void replay_diagram_ops(Canvas& canvas, const DiagramOps& ops, const DiagramReplayInputs& in) {
    static const std::vector<Component> no_components;
    // The canvas keeps its pen width and colour between calls; the list sets them one at a time.
    int pen_width = 0, pen_colour = 0;
    canvas.set_pen(pen_width, pen_colour);
    for (const DiagramOp& op : ops) {
        switch (op.kind) {
        case DiagramOpKind::PenWidth:
            pen_width = op.value;
            canvas.set_pen(pen_width, pen_colour);
            break;
        case DiagramOpKind::PenColour:
            pen_colour = op.value;
            canvas.set_pen(pen_width, pen_colour);
            break;
        case DiagramOpKind::TextColour: canvas.set_text_colour(op.value); break;
        case DiagramOpKind::Line:
        case DiagramOpKind::Dot: canvas.line(op.x1, op.y1, op.x2, op.y2); break;
        case DiagramOpKind::Ellipse:
            // A marker's circle is given from corner to corner, sometimes bottom corner first.
            canvas.ellipse(std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2),
                           std::max(op.y1, op.y2));
            break;
        case DiagramOpKind::Text: canvas.text(op.x1, op.y1, op.text); break;
        case DiagramOpKind::Symbol:
            draw_component_symbol(canvas, op.terminal, op.x1, op.y1, op.value, op.orientation,
                                  in.component_list ? *in.component_list : no_components,
                                  DiagramSymbolInputs{in.three_terminal_cases, in.diagram_source, in.multimeter_state});
            // The symbol routine may leave its own pen behind; the list goes on with its own.
            canvas.set_pen(pen_width, pen_colour);
            break;
        case DiagramOpKind::Member: break;
        }
    }
}
