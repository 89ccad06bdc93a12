#pragma once
// The parameter dialog's modes, one row each: how the dialog lays itself out, the values its list
// offers and the numbers they stand for, the field a value goes to, the box that shows a typed
// value and what is refused. The dialog's layout and its apply step both read these rows.
#include <cstddef>
#include <string>
#include <vector>

#include "model/records.h"
#include "platform/control_names.h"

enum class ParamLayout { Entry, List, ListAndEntry, Meter };

// What applying a mode does besides writing the value into its field.
enum class ParamStep {
    Number,            // nothing more
    Cells,             // list only: the supply's state too; the voltage row shows the count
    Choice,            // list only: the voltage row shows the chosen name (diode colour)
    Metal,             // as Choice for the bench's metal, whose resistance follows; solves
    LampRating,        // a common value sets the lamp's resistance (a temperature lamp's cold
                       // resistance) and its rated voltage together
    Power,             // the motor's resistance follows from its rated voltage and power
    SupplyResistance,  // a typed value shows in red, the zero value in black
    MeterResistance,   // as the supply; the ideal value makes the meter ideal, a typed one real
    WireLength,        // the bench's clips move; the panel is refilled
    WireDiameter,      // the bench's resistance follows; the panel is refilled
    State,             // these three: panel/param_apply_changes.cpp
    Category,
    Name,
};

// Messages of refused values.
inline constexpr const char* kBadInputMessage = "输入内容不正确，请重新输入。";
inline constexpr const char* kZeroMessage = "参数值不能为零，请重新输入。";
inline constexpr const char* kLengthMessage = "测试台不支持长度大于82.4cm的金属丝，请重新输入。";
inline constexpr const char* kDiameterMessage = "测试台不支持直径大于3mm的金属丝，请重新输入。";

// What a typed "0" or "≈0" does.
enum class TypedZero {
    Unreadable,  // refused with kBadInputMessage
    Refused,     // refused with kZeroMessage
    Taken,       // the mode's step takes it
};

// One value of the list and the numbers it stands for.
struct CommonValue {
    std::string text;          // exactly as shown, trailing blanks included
    double value = 0;          // goes into the mode's field
    double rated_voltage = 0;  // a lamp rating's rated voltage
    int state = 0;             // a cell count's supply state
};

// A mode's list for some kinds; an empty kinds list serves every kind not named before it.
struct CommonList {
    std::vector<std::string> kinds;
    std::vector<CommonValue> values;
};

// The value of an internal resistance that the common radio (or the typed text) stands for.
struct IdealValue {
    const char* caption = nullptr;  // the common radio's caption in the meter layout
    const char* shown = nullptr;    // what the resistance row then shows, in black
    bool typed_as_infinity = false; // typed as "∞" or "无穷大" (else as "0" or "≈0")
};

// The dialog's modes, named by what they edit. Each has its row in param_modes(), so a mode
// without a row cannot be made; the dialog shows the row's caption as its title.
enum class ParamModeId : unsigned char {
    SupplyVoltage,
    DryCells,
    StorageCells,
    DiodeColour,
    WireMetal,
    LampRatedVoltage,
    RatedVoltage,
    WireLength,
    RatedCurrent,
    RatedPower,
    WireDiameter,
    GalvanometerResistance,
    AmmeterResistance,
    VoltmeterResistance,
    SupplyResistance,
    ColdResistance,
    LampResistance,
    Resistance,
    State,
    Category,
    Name,
    BoardName,  // a board symbol's label; every other mode edits the experiment's current part
};
inline constexpr size_t kParamModeCount = static_cast<size_t>(ParamModeId::BoardName) + 1;

struct ParamMode {
    const char* caption = nullptr;  // the dialog's title
    ParamLayout layout = ParamLayout::Entry;
    const char* prompt = nullptr;
    ParamStep step = ParamStep::Number;
    double Component::*field = nullptr;
    std::vector<CommonList> common{};
    PanelPair typed_box{};  // shows a typed value as typed; none: the panel is refilled
    TypedZero zero = TypedZero::Unreadable;
    IdealValue ideal{};
    double upper_bound = 0;  // 0: none; a greater typed value is refused with too_large
    const char* too_large = nullptr;
};

// The 22 modes in the order of ParamModeId, the order the program lists them.
const std::vector<ParamMode>& param_modes();
const ParamMode& param_mode(ParamModeId id);
// The list values the mode offers for a kind (empty when it offers none).
const std::vector<CommonValue>& param_common_values(const ParamMode& row, const std::string& kind);
// The list value at a 0-based index, nullptr outside the list.
const CommonValue* param_common_value(const ParamMode& row, const std::string& kind, int item);
// Whether the entry takes decimal numbers only (every mode but the two name modes).
bool param_entry_is_decimal(const ParamMode& row);
// Caption of the common-value radio: the meter modes name the ideal value.
const char* param_common_radio_caption(const ParamMode& row);
