#pragma once
// Starting values of a new apparatus record of each kind, for both drawing surfaces.
#include <string>
#include <vector>

#include "model/names/surface.h"
#include "model/records.h"

// Fills the zero-filled record for kind on the given surface; `list` is the list it is going to
// join (only read, for the label numbering).
void init_component_record(const std::string& kind, const std::vector<Component>& list, Surface surface, int number,
                           int x, int y, Component& record);
// Label letters of a kind ("L", "HA", …); empty for kinds labelled by their name.
std::string label_letters_of_kind(const std::string& kind);
// Zero angle of a new or converted meter needle: offsets[k-1] for a random k in 1..n.
double random_offset(const std::vector<double>& offsets);
// Makes the zero angles a replayable sequence (seeded test runs); they are random otherwise.
void seed_zero_errors(unsigned seed);
