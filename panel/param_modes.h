#pragma once
// The parameter dialog's modes: layout, prompt and common values of each.
#include <string>
#include <vector>

#include "model/records.h"

enum class ParamLayout { Entry, List, ListAndEntry, Meter };

struct ParamMode {
    const char* mode;
    ParamLayout layout;
    const char* prompt;
};

// The 22 modes in the order the program lists them.
const std::vector<ParamMode>& param_modes();
// nullptr for an unknown mode text.
const ParamMode* find_param_mode(const std::string& mode);
// Layout of a mode; an unknown mode lays out as a plain entry.
ParamLayout param_layout(const std::string& mode);
// Prompt shown above the controls.
std::string param_prompt(const std::string& mode);
// Whether the entry takes decimal numbers only (every mode but the two name modes).
bool param_entry_is_decimal(const std::string& mode);
// The common values listed for a mode and the component being edited, exactly as shown.
std::vector<std::string> param_common_values(const std::string& mode, const Component& c);
// Caption of the common-value radio: the meter modes name the ideal value.
std::string param_common_radio_caption(const std::string& mode);
