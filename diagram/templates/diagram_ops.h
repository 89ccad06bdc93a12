#pragma once
// The diagram drawing's output: a list of drawing operations that a canvas replays
// (diagram/render/replay.h), so that the templates run and are tested without Qt.
#include <string>
#include <vector>

enum class DiagramOpKind {
    PenWidth,    // value: the pen width that stays set
    PenColour,   // value: 0x00BBGGRR
    TextColour,  // value: 0x00BBGGRR
    Line,        // (x1, y1) to (x2, y2)
    Dot,         // a line from (x1, y1) to itself, drawn with the pen of the moment
    Ellipse,     // box corners (x1, y1) and (x2, y2)
    Text,        // text with its top-left corner at (x1, y1)
    Symbol,      // symbol and label of a real component centred at (x1, y1); value: third-lead side
    Member,      // a member's box at (x1, y1) of width × height; value: third-lead side. Not drawn:
                 // it records where a template put a member, for the template checks.
};

struct DiagramOp {
    DiagramOpKind kind = DiagramOpKind::Line;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int value = 0;
    double width = 0.0, height = 0.0;
    std::string terminal;     // Symbol, Member: the terminal the element is entered by
    std::string orientation;  // Symbol, Member: "左", "右" or empty
    std::string text;         // Text
    bool operator==(const DiagramOp&) const = default;
};

using DiagramOps = std::vector<DiagramOp>;

// Readable one-line form of an operation, for test failure messages.
std::string describe_diagram_op(const DiagramOp& op);
