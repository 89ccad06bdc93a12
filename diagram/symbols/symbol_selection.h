#pragma once
// Which of the diagram's symbol pictures a component shows, and where its label goes. Pure:
// the drawing (component_symbol.h) gathers the facts and draws what this chooses.
#include <string>

#include "model/names/surface.h"

enum class SymbolKind {
    None,
    Supply,
    Switch,
    DoubleThrow,
    Lamp,
    Bell,
    Resistor,
    ResistanceBox,
    Rheostat,
    Motor,
    Galvanometer,
    Ammeter,
    Voltmeter,
    Multimeter,
    Diode,
};

// The kind by the leading characters of an identifier or terminal name, the first of the
// kind words that fits deciding; None when none fits.
SymbolKind symbol_kind_of(const std::string& name);

struct SymbolFacts {
    SymbolKind kind = SymbolKind::None;
    std::string end_mark;     // "∧", "∨" or a three-terminal mark
    int state = 0;            // the component's state (switch position)
    int case_no = 0;          // ThreeTerminalCase of a double-throw switch or rheostat
    int flag = 0;
    int second_flag = 0;
    int third_lead = 0;       // 0: middle lead at the top, otherwise at the bottom
    std::string orientation;  // "左", "右" or empty
    Surface diagram_source = Surface::ExperimentArea;
    int multimeter_state = 0;
};

struct SymbolChoice {
    bool label = false;             // write the label
    bool label_right_of_lead = false;  // at cx + 4 instead of left of centre
    int label_offset = 0;           // d: extra shift of the label to the left
    int index = -1;                 // picture 0..58; -1 draws none
    bool operator==(const SymbolChoice&) const = default;
};

SymbolChoice choose_symbol(const SymbolFacts& facts);
