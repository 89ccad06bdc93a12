#pragma once
// The fixed description texts of the settings panel (lines joined by CR LF).
#include <optional>
#include <string>

// Description of a kind on the experiment panel. The supply is keyed by state range
// (0, 1..4, 5..7) and the double-range meters by state (0, 1, 2); a double-range meter in any
// other state gets the empty text. nullopt for a supply state outside 0..7 and for unknown kinds.
std::optional<std::string> component_description(const std::string& kind, int state);
// The board's own line for 开关, 双掷 and 变阻器 (ending in one CR LF), empty for other kinds.
std::string board_description_line(const std::string& kind);
// What a double-range meter ("流表双", "压表双") says when a change of wiring has left both its
// positive terminals free and put it back to its largest range; empty for other kinds.
std::string unwired_meter_description(const std::string& kind);
