#pragma once
// Wires that follow a moving terminal. At the start of the move the wires at the terminal
// are copied into three lists; every step rebuilds them from those copies for the whole
// displacement since the start, so rounding never accumulates.
#include <functional>
#include <string>
#include <vector>

#include "model/records.h"

struct AttachedWires {
    // Fixed at the moving terminal by their first end (a) or last end (b), the other end
    // joined elsewhere: stretched. Free at the other end, or with both ends on the moving
    // part: moved whole.
    std::vector<AttachedWire> wires_at_terminal_a;
    std::vector<AttachedWire> wires_at_terminal_b;
    std::vector<AttachedWire> wires_dangling_at_terminal;
};

AttachedWires collect_wires_at_terminal(const std::string& terminal);
AttachedWires collect_component_wires(const std::string& id_name);
// One step of a terminal moved dx sideways since the collection (bench clips): lifts test
// leads off it while probe_lift_pending (the first step of a grab) and clears that, then stretches.
void shift_terminal_wires(AttachedWires& wires, const std::string& terminal, int dx, bool& probe_lift_pending);
// Lifts the test leads of the probe contacts (wires without points) for which `rests` holds,
// deletes the lifted leads' contacts, frees the ends of drawn wires they held and renumbers the
// lists; true when a lead was lifted.
bool lift_probes_resting_where(const std::function<bool(const Wire&)>& rests, AttachedWires& wires);
// Rebuilds the collected wires for a displacement (dx, dy) since the collection.
void stretch_attached_wires(const AttachedWires& wires, int dx, int dy);
