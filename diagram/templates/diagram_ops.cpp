/*
 * Turns one drawing operation into a short readable line by its kind: pen and text settings show
 * their value, shapes show their corner points, Text shows its position and text, and Symbol and
 * Member show their terminal, position, third-lead value and orientation, with Member also giving
 * width × height.
 */
#include "diagram/templates/diagram_ops.h"

#include <sstream>

std::string describe_diagram_op(const DiagramOp& op) {
    std::ostringstream s;
    // A kind value outside the listed cases writes nothing and gives the empty string.
    switch (op.kind) {
    case DiagramOpKind::PenWidth: s << "pen width " << op.value; break;
    case DiagramOpKind::PenColour: s << "pen colour " << op.value; break;
    case DiagramOpKind::TextColour: s << "text colour " << op.value; break;
    case DiagramOpKind::Line: s << "line " << op.x1 << "," << op.y1 << " " << op.x2 << "," << op.y2; break;
    case DiagramOpKind::Dot: s << "dot " << op.x1 << "," << op.y1; break;
    case DiagramOpKind::Ellipse: s << "ellipse " << op.x1 << "," << op.y1 << " " << op.x2 << "," << op.y2; break;
    case DiagramOpKind::Text: s << "text " << op.x1 << "," << op.y1 << " " << op.text; break;
    case DiagramOpKind::Symbol:
        s << "symbol " << op.terminal << " " << op.x1 << "," << op.y1 << " lead " << op.value << " " << op.orientation;
        break;
    case DiagramOpKind::Member:
        s << "member " << op.terminal << " " << op.x1 << "," << op.y1 << " " << op.width << "x" << op.height
          << " lead " << op.value << " " << op.orientation;
        break;
    }
    return s.str();
}
