#pragma once
// The hint text under the experiment area: the solver's status text and one reading per
// wired meter.
#include <string>

// "已隐藏电路提示，双击提示栏恢复显示。" in place of a circuit hint when hide is 1.
std::string filter_circuit_hint(int hide, const std::string& text);
// The solver's status text followed by the readings, lines joined by CR LF.
std::string compose_status_message();
// A reading as shown in the hint: four significant digits, no trailing zeros.
std::string reading_text(double value);
// Shows filter_circuit_hint(hint_hidden, text) in the frame's hint box (through render_hooks()).
void show_circuit_hint(const std::string& text);
