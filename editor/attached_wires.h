#pragma once
// Wires that follow a moving terminal. At the start of the move the wires at the terminal
// are copied into the three attached-wire lists of editor(); every step rebuilds them from
// those copies for the whole displacement since the start, so rounding never accumulates.
#include <string>
#include <vector>

#include "model/records.h"

void collect_wires_at_terminal(const std::string& terminal, std::vector<AttachedWire>& a_list,
                               std::vector<AttachedWire>& b_list, std::vector<AttachedWire>& dangling_list);
void collect_component_wires(const std::string& id_name, std::vector<AttachedWire>& a_list,
                             std::vector<AttachedWire>& b_list, std::vector<AttachedWire>& dangling_list);
// One step of a terminal moved dx sideways since the collection (bench clips): lifts test
// leads off it on the first step of a grab, then stretches.
void shift_terminal_wires(const std::string& terminal, int dx);
// Lifts the tip(s) named by the probe-contact wire (1-based) and sets the matching flag.
void lift_probes_at_wire(int wire_index, int& probe1_lifted, int& probe2_lifted);
// Deletes the contacts of the lifted leads and renumbers the attached-wire lists.
void remove_lifted_probe_contacts(int probe1_lifted, int probe2_lifted);
// Rebuilds the collected wires for a displacement (dx, dy) since the collection.
void stretch_attached_wires(int dx, int dy);
// Empties the three lists.
void clear_attached_wires();
