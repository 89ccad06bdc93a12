// The artwork of the 59 diagram symbols as stroke texts (the notation is in symbol_pictures.h).
// Shared parts are named once and joined; a mirror picture names the picture it turns.
#include <array>

#include "diagram/symbols/symbol_pictures.h"

namespace {

// Cell: long thin plate, short thick plate.
const std::string kCell = "line 0 12 15 12; line 15 3 15 21; plate 19 7 21 17; line 21 12 33 12";

// On-off switch: pivot on the left lead, contact on the right lead.
const std::string kSwitchOpen = "line 0 12 9 12; dot 9 12; line 9 12 24 4; dot 25 12; line 25 12 33 12";
const std::string kSwitchClosed = "line 0 12 33 12; dot 9 12; dot 25 12";

// Changeover switch: left contact (11, 12), right contact (23, 12), pivot above or below the middle.
const std::string kContacts = "line 0 12 11 12; dot 11 12; line 23 12 33 12; dot 23 12;";
const std::string kPivotTop = "dot 17 4;";
const std::string kPivotTopLead = "line 17 0 17 4;";
const std::string kHangs = "line 17 4 17 14";
const std::string kHangsLeft = "line 17 4 11 12";
const std::string kHangsRight = "line 17 4 23 12";
const std::string kPivotBottom = "dot 17 20; line 17 20 17 23;";
const std::string kStands = "line 17 20 17 10";
const std::string kStandsLeft = "line 17 20 11 12";
const std::string kStandsRight = "line 17 20 23 12";
// Frames over the top joining contacts to the top pivot.
const std::string kFrameBoth = "line 6 12 6 1 28 1 28 12; line 17 1 17 4;";
const std::string kFrameLeft = "line 6 12 6 1 17 1 17 4;";
const std::string kFrameRight = "line 28 12 28 1 17 1 17 4;";

// Pivot on the right lead, blade pointing left between two contacts bracketed to the left lead.
const std::string kBracketed = "line 24 12 33 12; dot 24 12; dot 10 7; dot 10 17; line 10 7 5 7 5 17 10 17; line 0 12 5 12;";
const std::string kBracketedOpen = kBracketed + "line 24 12 13 12";
const std::string kBracketedLower = kBracketed + "line 24 12 10 17";

// Pivot on the left lead, a free upper contact and a lower contact joined to the right lead.
const std::string kFreeUpper = "line 0 12 9 12; dot 9 12; dot 23 7; line 23 7 27 7; dot 23 17; line 23 17 28 17 28 12 33 12;";

// Top pivot framed to the left lead, a free stub on the left, the right lead alone.
const std::string kFramedLeft = "line 0 12 6 12 6 1 17 1 17 4; dot 17 4; line 9 12 11 12; dot 11 12; dot 23 12; line 23 12 33 12;";

// Resistor body and its leads.
const std::string kResistor = "line 0 12 7 12; rect 7 8 27 16; line 27 12 33 12;";
const std::string kBodyOnly = "rect 7 8 27 16; line 27 12 33 12;";
const std::string kSliderFromTop = "arrow 17 2 17 7;";

// Round meters: circle between the leads, a letter, the signs of the two ends.
const std::string kMeter = "line 0 12 9 12; circle 17 12 8; line 25 12 33 12;";
const std::string kPlusLeft = "plus 5 5; minus 29 5;";
const std::string kMinusLeft = "minus 5 5; plus 29 5;";
std::string meter(const std::string& letter, const std::string& signs) {
    return kMeter + signs + (letter.empty() ? "" : "text 17 12 " + letter);
}

const std::string kDiode = "line 0 12 12 12; triangle 12 6 12 18 22 12; line 22 6 22 18; line 22 12 33 12;";
const std::string kLightArrows = "arrow 13 6 18 1 3; arrow 17 8 22 3 3;";

const std::array<std::string, kDiagramSymbolCount>& strokes_table() {
    static const std::array<std::string, kDiagramSymbolCount> table = {
        kCell,                                              // 0 cell, long plate left
        "mirror 0",                                         // 1
        kSwitchOpen,                                        // 2
        kSwitchClosed,                                      // 3
        kContacts + kPivotTop + kPivotTopLead + kHangs,     // 4 changeover, blade between the contacts
        kContacts + kPivotTop + kPivotTopLead + kHangsLeft,
        kContacts + kPivotTop + kPivotTopLead + kHangsRight,
        kContacts + kPivotBottom + kStands,                 // 7 pivot below
        kContacts + kPivotBottom + kStandsLeft,
        kContacts + kPivotBottom + kStandsRight,
        kContacts + kPivotTop + kFrameBoth + kHangs,        // 10 both contacts framed to the pivot
        kContacts + kPivotTop + kFrameBoth + kHangsLeft,
        kContacts + kPivotTop + kFrameBoth + kHangsRight,
        kContacts + kPivotTop + kFrameLeft + kHangs,        // 13 left contact framed
        kContacts + kPivotTop + kFrameLeft + kHangsLeft,
        kContacts + kPivotTop + kFrameLeft + kHangsRight,
        kContacts + kPivotTop + kFrameRight + kHangs,       // 16 right contact framed
        kContacts + kPivotTop + kFrameRight + kHangsRight,
        kContacts + kPivotTop + kFrameRight + kHangsLeft,
        kBracketedOpen,                                     // 19
        kBracketedLower,
        "mirror 19",                                        // 21
        "mirror 20",
        kFreeUpper + "line 9 12 20 12",                     // 23
        kFreeUpper + "line 9 12 23 7",
        kFreeUpper + "line 9 12 23 17",
        "mirror 23",                                        // 26
        "mirror 24",
        "mirror 25",
        kFramedLeft + kHangs,                               // 29
        kFramedLeft + kHangsRight,
        "line 0 12 10 12; circle 17 12 7; line 24 12 33 12; line 12 7 22 17; line 22 7 12 17",  // 31 lamp
        "line 0 12 13 12 13 9; line 33 12 21 12 21 9; line 10 9 24 9; arc 17 9 7 0 180",      // 32 bell
        kResistor,                                          // 33
        kResistor + "arrow 4 21 29 3",                      // 34 resistance box
        kResistor + "arrow 17 0 17 7",                      // 35 rheostat, slider from above
        kResistor + "arrow 17 23 17 17",                    // 36 slider from below
        kResistor + "line 3 12 3 2 30 2 30 12;" + kSliderFromTop,  // 37
        kResistor + "line 3 12 3 2 17 2;" + kSliderFromTop,        // 38
        kResistor + "line 30 12 30 2 17 2;" + kSliderFromTop,      // 39
        "line 0 12 6 12; line 17 5 17 1 6 1 6 22 17 22 17 19; rect 13 5 21 19; arrow 33 12 22 12",  // 40 upright
        "mirror 40",
        "line 0 12 3 12 3 2 17 2;" + kSliderFromTop + kBodyOnly,  // 42 left end free
        "mirror 42",
        kMeter + "text 17 12 M",                            // 44 motor
        meter("G", kPlusLeft),                              // 45
        meter("G", kMinusLeft),
        meter("A", kPlusLeft),                              // 47
        meter("A", kMinusLeft),
        meter("V", kPlusLeft),                              // 49
        meter("V", kMinusLeft),
        meter("", kPlusLeft),                               // 51 multimeter switched off
        meter("", kMinusLeft),
        meter("Ω", kPlusLeft),                              // 53
        meter("Ω", kMinusLeft),
        kDiode + kLightArrows,                              // 55 light-emitting diode
        "mirror 55",
        kDiode,                                             // 57
        "mirror 57",
    };
    return table;
}

}  // namespace

const std::string& diagram_symbol_strokes(int index) { return strokes_table().at(static_cast<size_t>(index)); }
